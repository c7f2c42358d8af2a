/*
 * Tracks the current cell and the selected range of a table as keys and clicks move them. Move
 * works out a target cell and leaves limits and selection to MoveTo, which is where a move becomes
 * the new state. The grid's counts come in with each call, so the cursor keeps no copy of them.
 */
#include "platform/core/controls/GridCursor.h"

#include <algorithm>
#include <utility>

namespace {

// std::clamp needs its lower bound not to exceed the upper one. The inner max ensures that when
// there are no data cells, and the result is then `first`.
int Within(int value, int first, int count) {
  return std::clamp(value, first, std::max(first, count - 1));
}

}  // namespace

std::optional<GridMove> GridMoveOf(int key, const ToolkitKeyCodes& codes) {
  const std::pair<int, GridMove> moves[] = {
      {codes.left, GridMove::kLeft},     {codes.right, GridMove::kRight},
      {codes.up, GridMove::kUp},         {codes.down, GridMove::kDown},
      {codes.pageUp, GridMove::kPageUp}, {codes.pageDown, GridMove::kPageDown},
      {codes.home, GridMove::kHome},     {codes.end, GridMove::kEnd}};
  for (const auto& [code, move] : moves)
    if (key == code) return move;
  return std::nullopt;
}

void GridCursor::MoveTo(const GridContent& content, GridCell cell, bool extend, bool rangeSelect) {
  cell = {Within(cell.col, content.FixedCols(), content.ColCount()),
          Within(cell.row, content.FixedRows(), content.RowCount())};
  const bool range = extend && rangeSelect;
  // While a range is being extended the anchor stays put, so the block can shrink again or flip to
  // the anchor's other side.
  if (!range) anchor_ = cell;
  current_ = cell;
  block_.reset();
  // A range that has come back to its anchor is a single cell, which is kept as no block.
  if (range && !(anchor_ == current_)) block_ = BoundingBlock(current_, {anchor_, current_});
}

void GridCursor::Move(const GridContent& content, GridMove move, int page, bool extend,
                      bool rangeSelect) {
  GridCell next = current_;
  // The target may lie outside the grid here, since MoveTo brings it back: a page of 10 up from
  // row 3 gives -7 and ends in the first data row.
  switch (move) {
    case GridMove::kLeft:
      --next.col;
      break;
    case GridMove::kRight:
      ++next.col;
      break;
    case GridMove::kUp:
      --next.row;
      break;
    case GridMove::kDown:
      ++next.row;
      break;
    case GridMove::kPageUp:
      next.row -= page;
      break;
    case GridMove::kPageDown:
      next.row += page;
      break;
    case GridMove::kHome:
      next.col = content.FixedCols();
      break;
    case GridMove::kEnd:
      next.col = content.ColCount() - 1;
      break;
  }
  MoveTo(content, next, extend, rangeSelect);
}

void GridCursor::Select(const GridBlock& block) {
  block_ = block;
  // With columns 1 to 4 selected and the current cell in column 1, the anchor goes to column 4. A
  // current cell that is not on the left or top edge puts the anchor on that edge.
  anchor_ = {current_.col == block.left ? block.right : block.left,
             current_.row == block.top ? block.bottom : block.top};
}
