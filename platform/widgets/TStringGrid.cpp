/*
 * The commands work on content_ and then refresh the display. Paste, Undo and Redo may need
 * another row count and get it through ResizeRows, which passes the request to OnResizeRows and
 * answers false when no handler is set.
 */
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
  // The new texts are shown before the selection moves to the pasted block; without a block the
  // selection stays.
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

void TStringGrid::Redo() {
  content_.Redo([this](int rowCount) { return ResizeRows(rowCount); });
  ShowContent();
}

void TStringGrid::EnterCellText(int col, int row, const std::string& text) {
  content_.EditCell(col, row, text);
  SetCells(col, row, text);
}
