/*
 * Checks how GridCursor follows keys over a GridContent table, holding the current cell within the
 * data cells and growing a selected block from a fixed corner. The cursor keeps the position and
 * the block, while the table is passed in with each move.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/core/controls/GridCursor.h"

namespace {

// A table as the window has it: a heading row, a label column, four data columns, N = 5.
GridContent Table() {
  GridContent content;
  content.SetFixed(1, 1);
  content.SetColCount(5);
  content.SetRowCount(6);
  return content;
}

TEST(GridCursor, KeysMoveWithinTheDataCells) {
  const GridContent table = Table();
  GridCursor cursor;
  // The steps form one path, each starting where the last ended. The table has five data rows, so
  // a page move of 10 stops at row 5 or row 1.
  const struct {
    GridMove move;
    GridCell to;
  } steps[] = {{GridMove::kUp, {1, 1}},    {GridMove::kLeft, {1, 1}},     {GridMove::kEnd, {4, 1}},
               {GridMove::kRight, {4, 1}}, {GridMove::kPageDown, {4, 5}}, {GridMove::kDown, {4, 5}},
               {GridMove::kHome, {1, 5}},  {GridMove::kPageUp, {1, 1}}};
  for (const auto& step : steps) {
    cursor.Move(table, step.move, 10, false, true);
    EXPECT_EQ(cursor.Current(), step.to) << static_cast<int>(step.move);
    EXPECT_FALSE(cursor.Block());
  }
}

TEST(GridCursor, AToolkitsKeyCodeAsAMove) {
  // The codes are given by position, and all differ, so a mix-up of two fields shows up as a wrong
  // move.
  constexpr ToolkitKeyCodes kCodes{1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17};
  const std::pair<int, GridMove> named[] = {{10, GridMove::kLeft},   {11, GridMove::kRight},
                                            {12, GridMove::kUp},     {13, GridMove::kDown},
                                            {14, GridMove::kPageUp}, {15, GridMove::kPageDown},
                                            {16, GridMove::kHome},   {17, GridMove::kEnd}};
  for (const auto& [code, move] : named) EXPECT_EQ(GridMoveOf(code, kCodes), move) << code;
  EXPECT_FALSE(GridMoveOf(3, kCodes)) << "Enter moves through the table's commands";
}

TEST(GridCursor, ARangeGrowsFromWhereItBeganAndOnlyWhereRangesAreSelected) {
  const GridContent table = Table();
  GridCursor cursor;
  cursor.MoveTo(table, {2, 2}, false, true);
  cursor.Move(table, GridMove::kRight, 10, true, true);
  cursor.Move(table, GridMove::kDown, 10, true, true);
  EXPECT_EQ(cursor.Block(), (GridBlock{2, 2, 3, 3}));
  // The anchor stays at {2, 2} while the current cell goes from {3, 3} to {1, 3}; the block's
  // edges are then sorted into columns 1 to 2 and rows 2 to 3.
  cursor.Move(table, GridMove::kLeft, 10, true, true);
  cursor.Move(table, GridMove::kLeft, 10, true, true);
  EXPECT_EQ(cursor.Block(), (GridBlock{1, 2, 2, 3})) << "across the anchor";
  cursor.Move(table, GridMove::kDown, 10, false, true);
  EXPECT_FALSE(cursor.Block()) << "a plain move drops it";
  cursor.Move(table, GridMove::kDown, 10, true, false);
  EXPECT_FALSE(cursor.Block()) << "a table without ranges selects none";
  EXPECT_EQ(cursor.Current(), (GridCell{1, 5}));
}

TEST(GridCursor, ASelectedBlockGrowsOnFromItsCornerAcrossFromTheCurrentCell) {
  const GridContent table = Table();
  GridCursor cursor;
  cursor.MoveTo(table, {1, 1}, false, true);
  // The current cell {1, 1} is one corner of the block, so {3, 2} opposite becomes the anchor for
  // the next extending move.
  cursor.Select({1, 1, 3, 2});
  EXPECT_EQ(cursor.Block(), (GridBlock{1, 1, 3, 2}));
  cursor.MoveTo(table, {4, 4}, true, true);
  EXPECT_EQ(cursor.Block(), (GridBlock{3, 2, 4, 4}));
}

TEST(GridCursor, ATableWithoutDataCellsKeepsTheCursorAtTheFixedOnes) {
  GridContent table;
  table.SetFixed(1, 1);
  table.SetColCount(1);
  table.SetRowCount(1);
  GridCursor cursor;
  // With no data cell to go to, the lower bound wins and the cursor rests just past the fixed
  // cells. Its position alone does not show that a data cell exists there.
  cursor.Move(table, GridMove::kDown, 10, false, true);
  EXPECT_EQ(cursor.Current(), (GridCell{1, 1}));
}

}  // namespace
