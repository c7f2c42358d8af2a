/*
 * Keeps a table's texts in GridContent and its current cell, selection and editor in the GridPeer,
 * and holds the two in step. Changes of text go to the content first and are then shown by the
 * peer; changes of row, column or fixed counts are handed to the peer as a callback that it runs
 * around its own update. Keys arrive through TableKeyDown or EditorKeyDown, depending on whether
 * the editor has them. Commands that can fail run inside RunHandler when a key starts them.
 */
#include "platform/widgets/TStringGrid.h"

#include <algorithm>
#include <optional>

#include "platform/widgets/Clipboard.h"
#include "platform/widgets/RunHandler.h"
#include "platform/widgets/peers/GridPeer.h"

namespace {

GridLook LookOf(const TGridOptions& options) {
  GridLook look;
  // Either line option turns on the one line setting that the look has.
  look.lines = options.contains(goVertLine) || options.contains(goHorzLine);
  look.rangeSelect = options.contains(goRangeSelect);
  look.editing = options.contains(goEditing);
  look.tabs = options.contains(goTabs);
  look.rowSelect = options.contains(goRowSelect);
  look.rowSizing = options.contains(goRowSizing);
  look.colSizing = options.contains(goColSizing);
  look.rowMoving = options.contains(goRowMoving);
  look.colMoving = options.contains(goColMoving);
  return look;
}

}  // namespace

TStringGrid::TStringGrid(TWinControl* parent)
    : TControl(parent, true), peer_(AdoptPeer(GridPeer::Make(*this, parent))) {
  // Gives the new peer a first look and cell sizes, so it needs peer_ to be made already.
  SetOptions({});
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  content_.SetCell(col, row, text);
  peer_.CellChanged(col, row);
}

void TStringGrid::SetColCount(int count) {
  // The peer counts data columns alone: 5 columns with 1 fixed are 4. A count below the fixed
  // columns gives 0, not a negative number.
  peer_.ChangeDataCols(std::max(count, FixedCols()) - FixedCols(),
                       [&] { content_.SetColCount(count); });
}

void TStringGrid::SetRowCount(int count) {
  // A cell being edited in a row that goes out of view keeps the text typed so far.
  if (Editing() && Row() >= count) CommitEdit();
  // Current cell and selection are read before the rows change, since the peer may move them while
  // it changes its rows.
  const GridCell current = peer_.Current();
  const std::optional<GridBlock> selection = peer_.Selection();
  peer_.ChangeDataRows(std::max(count, FixedRows()) - FixedRows(),
                       [&] { content_.SetRowCount(count); });
  const GridCell moved = content_.CurrentAfterRowCount(current);
  // Skipped when the peer already stands there, or when no data cell is left to move to.
  if (content_.IsDataCell(moved) && !(moved == peer_.Current())) peer_.SetCurrent(moved);
  // The selection keeps its rows that stay; with none left, only the current cell is.
  if (!selection) return;
  peer_.Select(
      content_.BlockAfterRowCount(*selection).value_or(BoundingBlock(peer_.Current(), {})));
}

void TStringGrid::SetFixedCols(int count) {
  peer_.ChangeFixed([&] { content_.SetFixed(count, FixedRows()); });
}

void TStringGrid::SetFixedRows(int count) {
  peer_.ChangeFixed([&] { content_.SetFixed(FixedCols(), count); });
}

void TStringGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = width;
  peer_.ShowSizes();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  peer_.ShowSizes();
}

// Stores the scale without touching the default sizes, so widths set later are scaled too and
// nothing is scaled twice.
void TStringGrid::SetScreenScale(LayoutScale scale) {
  screenScale_ = scale;
  peer_.ShowSizes();
}

void TStringGrid::SetOptions(const TGridOptions& options) {
  options_ = options;
  peer_.ShowLook(LookOf(options));
  peer_.ShowSizes();
}

void TStringGrid::SetScrollBars(TScrollStyle style) {
  peer_.SetScrollBars(style == ssBoth);
}

void TStringGrid::SetBorderStyle(TBorderStyle style) {
  peer_.SetBorder(style == bsSingle);
}

int TStringGrid::Col() const {
  return peer_.Current().col;
}

int TStringGrid::Row() const {
  return peer_.Current().row;
}

void TStringGrid::SetCurrentCell(int col, int row) {
  // The edit must end before the move, so that the text goes to the cell it was typed in.
  if (Editing()) CommitEdit();
  peer_.SetCurrent({col, row});
}

bool TStringGrid::Editing() const {
  return peer_.Editing();
}

void TStringGrid::CommitEdit() {
  peer_.EndEdit(true);
}

GridBlock TStringGrid::SelectedBlock() const {
  // Without a selection the block is the current cell alone, so copy, paste and clear need no case
  // of their own for it.
  return peer_.Selection().value_or(BoundingBlock(peer_.Current(), {}));
}

void TStringGrid::Select(const GridBlock& block) {
  peer_.Select(block);
}

void TStringGrid::ShowContent() {
  peer_.ContentChanged();
}

void TStringGrid::MoveCurrent(int colStep, int rowStep) {
  const GridCell to = MovedCell(content_, peer_.Current(), colStep, rowStep);
  SetCurrentCell(to.col, to.row);
}

void TStringGrid::StartEdit(const std::optional<std::string>& typed) {
  // Does nothing without goEditing, during an open edit, or on a cell that is not a data cell,
  // such as a fixed one.
  if (!options_.contains(goEditing) || Editing() || !content_.IsDataCell(peer_.Current())) return;
  peer_.StartEdit(typed);
}

bool TStringGrid::TableKeyDown(const CommandKey& key) {
  // Commands come first; the cases below see just the keys that gave none.
  if (RunCommandKey(key)) return true;
  const bool plain = !key.ctrl && !key.alt;
  switch (key.name) {
    case CommandKey::kEnter:
      if (!plain) return false;
      MoveCurrent(0, key.shift ? -1 : 1);
      return true;
    case CommandKey::kBackspace:
    case CommandKey::kF2:
      if (!plain || key.shift || !options_.contains(goEditing)) return false;
      // Backspace passes an empty text to start from, F2 passes none. The key counts as taken even
      // if StartEdit opens no editor.
      StartEdit(key.name == CommandKey::kBackspace ? std::optional<std::string>("") : std::nullopt);
      return true;
    default:
      return false;
  }
}

bool TStringGrid::EditorKeyDown(GridKey key) {
  // How the edit began is part of the question, so one key can move the cell in one edit and stay
  // with the editor in another.
  const EditorKeyAction action = EditorKey(key, editStart_);
  switch (action.kind) {
    case EditorKeyAction::kCancel:
      peer_.EndEdit(false);
      return true;
    case EditorKeyAction::kAcceptAndMove:
      // Accepts the text first; SetCurrentCell then finds no open edit to commit.
      CommitEdit();
      MoveCurrent(action.colStep, action.rowStep);
      return true;
    case EditorKeyAction::kLeaveToEditor:
      break;
  }
  return false;
}

bool TStringGrid::PasteIntoEditor() {
  // Starts as true so that, if reading the clipboard fails, the key counts as taken and the editor
  // does not try the paste again.
  bool block = true;
  RunHandler([this, &block] {
    const std::string text = ClipboardText();
    block = IsBlockText(text);
    if (!block) return;
    // Commits before pasting, so the typed text is stored first and cannot overwrite a pasted cell
    // afterwards.
    CommitEdit();
    PasteBlock(text);
  });
  return block;
}

bool TStringGrid::RunCommandKey(const CommandKey& key) {
  // Commands that change texts need goEditing; without it they answer false and the key goes on.
  // Copying works either way.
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
  // Without a handler the answer is false, which refuses the new row count.
  return OnResizeRows && OnResizeRows(this, rowCount);
}

void TStringGrid::PasteBlock(const std::string& text) {
  // The content may ask for more rows partway through the paste; the callback passes that to
  // OnResizeRows.
  const std::optional<GridBlock> block =
      content_.Paste(SelectedBlock(), text, [this](int rowCount) { return ResizeRows(rowCount); });
  ShowContent();
  // Selected after the texts are shown; when Paste returns no block, the selection stays as it
  // was.
  if (block) Select(*block);
}

void TStringGrid::ClearSelection() {
  content_.Clear(SelectedBlock());
  ShowContent();
}

void TStringGrid::Undo() {
  // Undoing can change the row count as well as texts, so it needs the same callback as a paste.
  content_.Undo([this](int rowCount) { return ResizeRows(rowCount); });
  ShowContent();
}

void TStringGrid::Redo() {
  content_.Redo([this](int rowCount) { return ResizeRows(rowCount); });
  ShowContent();
}

void TStringGrid::EnterCellText(int col, int row, const std::string& text) {
  // EditCell makes this a change that Undo can take back; SetCells then has the peer show it.
  content_.EditCell(col, row, text);
  SetCells(col, row, text);
}
