/*
 * Holds a grid's cell texts and sizes, and one step of undo. Texts sit in a map keyed by column
 * and row, where a missing entry reads as empty. Paste and Clear note the old texts before
 * overwriting them and leave that record in undo_, which Undo uses up. Rows are added or removed
 * through the caller's resize callback.
 */
#include "platform/core/GridContent.h"

#include <algorithm>

#include "platform/core/CellBlock.h"
#include "platform/core/Failure.h"

namespace {

void CheckIndex(int col, int row) {
  if (col < 0 || row < 0) throw Failure("Grid index out of range");
}

// Cell returns a reference, so the empty text needs an object that outlasts the call.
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
  // Only negative indexes are refused; a cell beyond the current counts is accepted.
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
  colCount_ = std::max(colCount_, fixedCols_);
  rowCount_ = std::max(rowCount_, fixedRows_);
}

GridCell GridContent::CurrentAfterRowCount(GridCell current) const {
  return {current.col, std::min(current.row, rowCount_ - 1)};
}

GridBlock GridContent::DataBlock() const {
  // The edges are inclusive. One fixed row and no data rows give top 1 and bottom 0, over which
  // the loops of CopyText and Clear do nothing.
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

bool GridContent::ResizeTo(int rowCount, const ResizeRows& resize) const {
  if (rowCount == rowCount_) return true;
  // The callback must bring rowCount_ itself to the new value; its returning true is not enough.
  return resize && resize(rowCount) && rowCount_ == rowCount;
}

std::optional<GridBlock> GridContent::Paste(const GridBlock& at, const std::string& text,
                                            const ResizeRows& resize) {
  const TCellBlock cells = ParseCellBlock(text);
  const int width = static_cast<int>(CellBlockWidth(cells));
  if (width == 0) return std::nullopt;
  // Only the corner of at matters: two columns and three lines at left 1, top 4 reach right 2 and
  // bottom 6, which needs 7 rows.
  const GridBlock block{at.left, at.top, at.left + width - 1,
                        at.top + static_cast<int>(cells.size()) - 1};
  // Taken before ResizeTo changes rowCount_, since Undo has to return to this number.
  const int rowCount = rowCount_;
  // The width is tested first, so a block too wide fails before rows are added.
  if (block.right >= colCount_ || (block.bottom >= rowCount && !ResizeTo(block.bottom + 1, resize)))
    throw Failure(kPasteDoesNotFit);
  Change change{rowCount, {}};
  for (size_t r = 0; r < cells.size(); ++r) {
    // Goes by the row's own length: in a shorter row, the remaining cells of the block keep their
    // texts.
    for (size_t c = 0; c < cells[r].size(); ++c) {
      const int col = block.left + static_cast<int>(c), row = block.top + static_cast<int>(r);
      change.before.push_back({col, row, Cell(col, row)});
      SetCell(col, row, cells[r][c]);
    }
  }
  undo_ = std::move(change);
  return block;
}

void GridContent::Clear(const GridBlock& block) {
  Change change{rowCount_, {}};
  for (int row = block.top; row <= block.bottom; ++row) {
    for (int col = block.left; col <= block.right; ++col) {
      change.before.push_back({col, row, Cell(col, row)});
      SetCell(col, row, "");
    }
  }
  undo_ = std::move(change);
}

void GridContent::Undo(const ResizeRows& resize) {
  if (!undo_) return;
  const Change change = std::move(*undo_);
  // Emptied before the restoring, so a second Undo does nothing.
  undo_.reset();
  ResizeTo(change.rowCount, resize);
  for (const CellText& cell : change.before) SetCell(cell.col, cell.row, cell.text);
}
