/*
 * Stores a table's texts and turns pastes, clears and typed edits into changes that can be undone.
 * Paste, Clear and EditCell each gather the old and new texts in a Change, write the new ones
 * through Apply and hand the change to Record. Undo and Redo then move changes between undo_ and
 * redo_, writing back one side of them. A direct SetCell leaves no undo step.
 */
#include "platform/core/controls/GridContent.h"

#include <algorithm>

#include "platform/core/Failure.h"
#include "platform/core/controls/CellBlock.h"

namespace {

// Rejects negative indexes only; a cell beyond the current counts can be read and written, since
// its text stays stored while out of view.
void CheckIndex(int col, int row) {
  if (col < 0 || row < 0) throw Failure("Grid index out of range");
}

// Cell returns a reference, so the text of a cell never written has to outlive the call.
const std::string kNoText;

}  // namespace

GridBlock BoundingBlock(GridCell current, const std::vector<GridCell>& selected) {
  if (selected.empty()) return {current.col, current.row, current.col, current.row};
  GridBlock block{selected[0].col, selected[0].row, selected[0].col, selected[0].row};
  for (const GridCell& cell : selected) {
    block.left = std::min(block.left, cell.col);
    block.right = std::max(block.right, cell.col);
    block.top = std::min(block.top, cell.row);
    block.bottom = std::max(block.bottom, cell.row);
  }
  return block;
}

const std::string& GridContent::Cell(int col, int row) const {
  CheckIndex(col, row);
  const auto found = texts_.find({col, row});
  return found == texts_.end() ? kNoText : found->second;
}

void GridContent::SetCell(int col, int row, const std::string& text) {
  CheckIndex(col, row);
  texts_[{col, row}] = text;
}

void GridContent::SetColCount(int count) {
  colCount_ = std::max(count, fixedCols_);
}

void GridContent::SetRowCount(int count) {
  rowCount_ = std::max(count, fixedRows_);
}

void GridContent::SetFixed(int fixedCols, int fixedRows) {
  fixedCols_ = std::clamp(fixedCols, 0, 1);
  fixedRows_ = std::clamp(fixedRows, 0, 1);
  // Raising the fixed column or row can overtake the counts, so they are lifted here to keep them
  // no smaller than the fixed ones.
  colCount_ = std::max(colCount_, fixedCols_);
  rowCount_ = std::max(rowCount_, fixedRows_);
}

GridCell GridContent::CurrentAfterRowCount(GridCell current) const {
  return {current.col, std::min(current.row, rowCount_ - 1)};
}

std::optional<GridBlock> GridContent::BlockAfterRowCount(GridBlock block) const {
  if (block.top >= rowCount_) return std::nullopt;
  block.bottom = std::min(block.bottom, rowCount_ - 1);
  return block;
}

GridBlock GridContent::DataBlock() const {
  return {fixedCols_, fixedRows_, colCount_ - 1, rowCount_ - 1};
}

bool GridContent::IsDataCell(GridCell cell) const {
  return cell.col >= fixedCols_ && cell.row >= fixedRows_ && cell.col < colCount_ &&
         cell.row < rowCount_;
}

std::string GridContent::CopyText(const GridBlock& block) const {
  TCellBlock cells;
  for (int row = block.top; row <= block.bottom; ++row) {
    cells.emplace_back();
    for (int col = block.left; col <= block.right; ++col) cells.back().push_back(Cell(col, row));
  }
  return FormatCellBlock(cells);
}

// Does not set rowCount_ itself: the callback has to reach SetRowCount on this same object, and
// the last comparison checks that it did. An empty callback counts as a refusal, unless the count
// is already right.
bool GridContent::ResizeTo(int rowCount, const ResizeRows& resize) const {
  if (rowCount == rowCount_) return true;
  return resize && resize(rowCount) && rowCount_ == rowCount;
}

std::optional<GridBlock> GridContent::Paste(const GridBlock& at, const std::string& text,
                                            const ResizeRows& resize) {
  TCellBlock cells = ParseCellBlock(text);
  const int width = static_cast<int>(CellBlockWidth(cells));
  if (width == 0) return std::nullopt;
  const int rows = static_cast<int>(cells.size());
  const bool wholeTable =
      at.left == fixedCols_ && at.top == fixedRows_ && width == colCount_ - fixedCols_;
  const GridBlock block{at.left, at.top, at.left + width - 1, at.top + rows - 1};
  // Kept before ResizeTo, which changes rowCount_ through the callback; Undo needs the old count.
  const int rowCount = rowCount_;
  // With one fixed row, three rows pasted as a whole table need 3 + 1 = 4 rows, even if the grid
  // had ten. Any other paste only grows the grid: three rows at row 4 of a five-row grid end at
  // row 6 and need 7.
  const int neededRows = wholeTable ? block.bottom + 1 : std::max(rowCount, block.bottom + 1);
  // The columns are tested first, so a block that is too wide fails before the grid is resized.
  // Nothing has been written yet at this point.
  if (block.right >= colCount_ || !ResizeTo(neededRows, resize)) throw Failure(kPasteDoesNotFit);
  // Padding makes a whole table overwrite the old texts beyond a short row's end; in other pastes
  // those cells keep their texts.
  if (wholeTable)
    for (std::vector<std::string>& row : cells) row.resize(static_cast<size_t>(width));
  Change change{rowCount, rowCount_, {}, {}};
  for (size_t r = 0; r < cells.size(); ++r) {
    for (size_t c = 0; c < cells[r].size(); ++c) {
      const int col = block.left + static_cast<int>(c), row = block.top + static_cast<int>(r);
      // The old text has to be read before Apply overwrites it.
      change.before.push_back({col, row, Cell(col, row)});
      change.after.push_back({col, row, cells[r][c]});
    }
  }
  Apply(change.after);
  Record(std::move(change));
  return block;
}

void GridContent::Clear(const GridBlock& block) {
  // Equal row counts tell Undo and Redo not to resize.
  Change change{rowCount_, rowCount_, {}, {}};
  for (int row = block.top; row <= block.bottom; ++row) {
    for (int col = block.left; col <= block.right; ++col) {
      change.before.push_back({col, row, Cell(col, row)});
      change.after.push_back({col, row, ""});
    }
  }
  Apply(change.after);
  Record(std::move(change));
}

void GridContent::EditCell(int col, int row, const std::string& text) {
  // An edit that changes nothing adds no undo step and leaves redo_ as it was.
  if (Cell(col, row) == text) return;
  Change change{rowCount_, rowCount_, {{col, row, Cell(col, row)}}, {{col, row, text}}};
  Apply(change.after);
  Record(std::move(change));
}

// Record and Redo add this size to undoBytes_ and Undo subtracts it, so a change must keep its
// texts unaltered while it is in undo_.
size_t GridContent::Change::Bytes() const {
  size_t bytes = sizeof(Change);
  for (const auto* texts : {&before, &after})
    for (const CellText& cell : *texts) bytes += sizeof(CellText) + cell.text.size();
  return bytes;
}

void GridContent::Record(Change change) {
  redo_.clear();
  undoBytes_ += change.Bytes();
  undo_.push_back(std::move(change));
  size_t dropped = 0;
  // Counts the oldest changes to drop, then erases them in one go. The first condition keeps the
  // newest change even when it alone exceeds kUndoBytes.
  while (undo_.size() - dropped > 1 &&
         (undo_.size() - dropped > kUndoDepth || undoBytes_ > kUndoBytes))
    undoBytes_ -= undo_[dropped++].Bytes();
  undo_.erase(undo_.begin(), undo_.begin() + static_cast<std::ptrdiff_t>(dropped));
}

void GridContent::Apply(const std::vector<CellText>& texts) {
  for (const CellText& cell : texts) SetCell(cell.col, cell.row, cell.text);
}

// A row count that the change itself did not set (N stepped since) stays as it is.
void GridContent::Undo(const ResizeRows& resize) {
  if (undo_.empty()) return;
  Change change = std::move(undo_.back());
  undo_.pop_back();
  undoBytes_ -= change.Bytes();
  if (change.rowCountBefore != change.rowCountAfter) ResizeTo(change.rowCountBefore, resize);
  // The texts are restored even when the resize is refused, because they are stored whatever the
  // row count is.
  Apply(change.before);
  redo_.push_back(std::move(change));
}

void GridContent::Redo(const ResizeRows& resize) {
  if (redo_.empty()) return;
  Change change = std::move(redo_.back());
  redo_.pop_back();
  if (change.rowCountBefore != change.rowCountAfter) ResizeTo(change.rowCountAfter, resize);
  Apply(change.after);
  // Record is not used here, as it would empty redo_. The limits need no new check: the changes in
  // both lists together were within them when Record last trimmed.
  undoBytes_ += change.Bytes();
  undo_.push_back(std::move(change));
}
