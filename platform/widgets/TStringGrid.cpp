#include "platform/widgets/TStringGrid.h"

#include <optional>

#include "platform/widgets/Clipboard.h"
#include "platform/widgets/RunHandler.h"

bool TStringGrid::RunCommandKey(const CommandKey& key) {
  const bool editing = options_.contains(goEditing);
  switch (GridCommandOf(key)) {
    case GridCommand::kNone:
      return false;
    case GridCommand::kSelectAll:
      SelectAll();
      return options_.contains(goRangeSelect);
    case GridCommand::kCopy:
      RunHandler([this] { CopyToClipboard(); });
      return true;
    case GridCommand::kPaste:
      // The clipboard is read inside the handler: a text too large for memory is its failure.
      if (editing) RunHandler([this] { PasteBlock(ClipboardText()); });
      return editing;
    case GridCommand::kClear:
      if (editing) RunHandler([this] { ClearSelection(); });
      return editing;
    case GridCommand::kUndo:
      if (editing) RunHandler([this] { Undo(); });
      return editing;
    case GridCommand::kRedo:
      if (editing) RunHandler([this] { Redo(); });
      return editing;
  }
  return false;
}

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

void TStringGrid::Redo() {
  content_.Redo([this](int rowCount) { return ResizeRows(rowCount); });
  ShowContent();
}

void TStringGrid::EnterCellText(int col, int row, const std::string& text) {
  content_.EditCell(col, row, text);
  SetCells(col, row, text);
}
