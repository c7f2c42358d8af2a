#include "platform/widgets/TStringGrid.h"

#include <optional>

#include "platform/widgets/Clipboard.h"

void TStringGrid::SelectAll() {
  if (options_.contains(goRangeSelect)) Select(content_.DataBlock());
}

void TStringGrid::CopyToClipboard() const {
  SetClipboardText(content_.CopyText(SelectedBlock()));
}

bool TStringGrid::ResizeRows(int rowCount) {
  return OnResizeRows && OnResizeRows(this, rowCount);
}

void TStringGrid::PasteBlock(const std::string& text) {
  const std::optional<GridBlock> block =
      content_.Paste(SelectedBlock(), text, [this](int rowCount) { return ResizeRows(rowCount); });
  ShowContent();
  if (block) Select(*block);
}

void TStringGrid::ClearSelection() {
  content_.Clear(SelectedBlock());
  ShowContent();
}

void TStringGrid::Undo() {
  content_.Undo([this](int rowCount) { return ResizeRows(rowCount); });
  ShowContent();
}
