#pragma once

#include <optional>

#include "platform/core/controls/GridContent.h"
#include "platform/core/controls/GridKeys.h"

// The keys that move in a table outside its editor.
enum class GridMove { kLeft, kRight, kUp, kDown, kPageUp, kPageDown, kHome, kEnd };
// The move that a toolkit's key code is, if any.
std::optional<GridMove> GridMoveOf(int key, const ToolkitKeyCodes& codes);

// Where a table's user is, for a backend whose toolkit has no table of its own: the current
// cell, the corner that a range selection started from, and the selected block where more
// than the current cell is selected. The current cell stays within the data cells.
class GridCursor {
 public:
  GridCell Current() const { return current_; }
  std::optional<GridBlock> Block() const { return block_; }
  // To `cell`; with `extend` where the table selects ranges, the block from the anchor to it,
  // else the current cell alone and the anchor with it.
  void MoveTo(const GridContent& content, GridCell cell, bool extend, bool rangeSelect);
  // A move by a key: a cell, `page` rows, or to the row's first or last data cell.
  void Move(const GridContent& content, GridMove move, int page, bool extend, bool rangeSelect);
  // `block` selected: a range goes on from its corner across from the current cell.
  void Select(const GridBlock& block);

 private:
  GridCell current_{1, 1};
  GridCell anchor_{1, 1};
  std::optional<GridBlock> block_;
};
