/*
 * Exercises GridContent, which keeps a table's texts, its row and column counts and the history of
 * changes. Row counts include the heading row, and cells are addressed by column first. Paste,
 * Undo and Redo do not settle a new row count alone: they are given a callback that may apply it
 * or refuse. The fixture supplies that callback through Resize(), which records the counts asked
 * for and refuses those beyond maxRows_.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Failure.h"
#include "platform/core/controls/GridContent.h"

namespace {

// A point table: a heading row, a label column, four data columns and `rows` data rows, whose
// row count a paste may raise up to `maxRows` data rows.
class PointGrid : public testing::Test {
 protected:
  explicit PointGrid(int rows = 3) {
    grid_.SetFixed(1, 1);
    grid_.SetColCount(5);
    grid_.SetRowCount(rows + 1);
  }
  // The callback gets the total row count, heading included, so one is taken off before it is
  // compared with maxRows_. It applies the count itself before it returns true.
  GridContent::ResizeRows Resize() {
    return [this](int rowCount) {
      asked_.push_back(rowCount);
      if (rowCount - 1 > maxRows_) return false;
      grid_.SetRowCount(rowCount);
      return true;
    };
  }
  // Each cell is followed by a bar, so empty cells stay visible: "5|6|7||" means that the fourth
  // is empty.
  std::string Row(int row) {
    std::string texts;
    for (int col = 1; col <= 4; ++col) texts += grid_.Cell(col, row) + "|";
    return texts;
  }
  std::string PasteFailure(GridBlock at, const std::string& text) {
    try {
      grid_.Paste(at, text, Resize());
    } catch (const Failure& failure) {
      return failure.Message();
    }
    return "pasted";
  }

  GridContent grid_;
  int maxRows_ = 100;
  std::vector<int> asked_;
};

TEST_F(PointGrid, TextsOutliveTheRowCount) {
  grid_.SetCell(2, 3, "keep");
  // Row 9 lies beyond the four rows shown; the text is kept all the same and appears once the
  // count reaches it.
  grid_.SetCell(2, 9, "far below");
  grid_.SetRowCount(2);
  EXPECT_EQ(grid_.Cell(2, 3), "keep");
  grid_.SetRowCount(10);
  EXPECT_EQ(grid_.Cell(2, 3), "keep");
  EXPECT_EQ(grid_.Cell(2, 9), "far below");
  EXPECT_EQ(grid_.Cell(4, 7), "") << "a cell never written";
  EXPECT_THROW(grid_.Cell(-1, 0), Failure);
  EXPECT_THROW(grid_.SetCell(0, -1, "x"), Failure);
}

TEST_F(PointGrid, KnowsItsDataCellsAndWhereTheCurrentCellGoes) {
  // A block reads left, top, right, bottom, with both ends included: columns 1 to 4 and rows 1 to
  // 3.
  EXPECT_EQ(grid_.DataBlock(), (GridBlock{1, 1, 4, 3}));
  EXPECT_TRUE(grid_.IsDataCell({1, 1}));
  EXPECT_FALSE(grid_.IsDataCell({0, 1})) << "a label";
  EXPECT_FALSE(grid_.IsDataCell({1, 0})) << "a heading";
  EXPECT_FALSE(grid_.IsDataCell({1, 4})) << "a hidden row";
  grid_.SetRowCount(8);
  grid_.SetRowCount(4);
  EXPECT_EQ(grid_.CurrentAfterRowCount({3, 6}), (GridCell{3, 3})) << "into the new last row";
  EXPECT_EQ(grid_.CurrentAfterRowCount({3, 2}), (GridCell{3, 2})) << "a shown row stays";
  EXPECT_EQ(grid_.BlockAfterRowCount({1, 2, 2, 6}), (GridBlock{1, 2, 2, 3})) << "cut at row N";
  EXPECT_EQ(grid_.BlockAfterRowCount({1, 1, 4, 3}), (GridBlock{1, 1, 4, 3})) << "all shown";
  EXPECT_EQ(grid_.BlockAfterRowCount({1, 4, 2, 6}), std::nullopt) << "all hidden";
}

TEST_F(PointGrid, BoundsTheSelectionOrTakesTheCurrentCell) {
  EXPECT_EQ(BoundingBlock({2, 2}, {}), (GridBlock{2, 2, 2, 2}));
  // The result is the enclosing rectangle, so it covers cells that were not selected, such as {1,
  // 1}.
  EXPECT_EQ(BoundingBlock({2, 2}, {{3, 1}, {1, 3}, {2, 2}}), (GridBlock{1, 1, 3, 3}));
}

TEST_F(PointGrid, CopiesABlockAsTabbedLines) {
  grid_.SetCell(1, 1, "-60");
  grid_.SetCell(2, 1, "40");
  grid_.SetCell(1, 2, "20");
  EXPECT_EQ(grid_.CopyText({1, 1, 2, 2}), "-60\t40\n20\t\n");
}

TEST_F(PointGrid, PastesAtTheCurrentCellAndRaisesTheRowsItNeeds) {
  // Three lines from row 2 end in row 4, which takes a total of 5 rows with the heading.
  const auto pasted = grid_.Paste({2, 2, 2, 2}, "1 2\n3 4\n5 6\n", Resize());
  ASSERT_TRUE(pasted.has_value());
  EXPECT_EQ(*pasted, (GridBlock{2, 2, 3, 4}));
  EXPECT_EQ(asked_, std::vector<int>{5}) << "one data row more";
  EXPECT_EQ(grid_.RowCount(), 5);
  EXPECT_EQ(Row(2), "|1|2||");
  EXPECT_EQ(Row(4), "|5|6||");
  EXPECT_FALSE(grid_.Paste({1, 1, 1, 1}, "", Resize()).has_value()) << "an empty text";
}

TEST_F(PointGrid, RefusesABlockThatDoesNotFitAndChangesNothing) {
  maxRows_ = 4;
  grid_.SetCell(1, 1, "old");
  // Three cells from column 3 would reach column 5. The next paste would need rows 3 to 5, and the
  // callback refuses five data rows when maxRows_ is 4.
  EXPECT_EQ(PasteFailure({3, 1, 3, 1}, "1 2 3\n"), kPasteDoesNotFit) << "past column 4";
  EXPECT_EQ(PasteFailure({1, 3, 1, 3}, "1\n2\n3\n"), kPasteDoesNotFit) << "past the last row";
  EXPECT_EQ(grid_.Cell(1, 1), "old");
  EXPECT_EQ(grid_.RowCount(), 4);
  // Neither the refused pastes nor the plain SetCell above leave anything to undo; EditCell is the
  // way to write a text that can be taken back.
  EXPECT_FALSE(grid_.CanUndo());
}

TEST_F(PointGrid, UndoesThePasteOrClearRowCountIncluded) {
  grid_.SetCell(1, 3, "keep");
  grid_.Paste({1, 3, 1, 3}, "a\nb\n", Resize());
  EXPECT_EQ(grid_.RowCount(), 5);
  grid_.Undo(Resize());
  EXPECT_EQ(grid_.RowCount(), 4);
  EXPECT_EQ(grid_.Cell(1, 3), "keep");
  // Row 4 is hidden again, but hidden texts are kept, so the undo has to empty the cell as well as
  // lower the count.
  EXPECT_EQ(grid_.Cell(1, 4), "") << "the text pasted into the new row is gone too";
  grid_.Clear({1, 3, 2, 3});
  EXPECT_EQ(grid_.Cell(1, 3), "");
  grid_.SetRowCount(7);  // N stepped since: not the clear's to take back
  grid_.Undo(Resize());
  EXPECT_EQ(grid_.Cell(1, 3), "keep");
  EXPECT_EQ(grid_.RowCount(), 7);
}

TEST_F(PointGrid, UndoesAndRedoesTypedTextsPastesAndClearsInTurn) {
  grid_.EditCell(1, 1, "5");
  grid_.EditCell(1, 1, "5");  // the same text: no change to take back
  grid_.Paste({2, 1, 2, 1}, "6 7\n", Resize());
  // Three changes are on record by now: the typed 5, the paste and this clear. The three undos
  // below use them up, which shows that the repeated 5 added none.
  grid_.Clear({1, 1, 3, 1});
  EXPECT_EQ(Row(1), "||||");
  grid_.Undo(Resize());
  EXPECT_EQ(Row(1), "5|6|7||");
  grid_.Undo(Resize());
  EXPECT_EQ(Row(1), "5||||");
  grid_.Undo(Resize());
  EXPECT_EQ(Row(1), "||||");
  EXPECT_FALSE(grid_.CanUndo());
  grid_.Redo(Resize());
  grid_.Redo(Resize());
  EXPECT_EQ(Row(1), "5|6|7||");
  // The clear is still waiting to be redone here, and this edit discards it.
  grid_.EditCell(4, 1, "8");
  EXPECT_FALSE(grid_.CanRedo()) << "a new change ends what can be done again";
  EXPECT_EQ(Row(1), "5|6|7|8|");
}

TEST_F(PointGrid, KeepsTheLastHundredChanges) {
  for (int i = 1; i <= 150; ++i) grid_.EditCell(1, 1, std::to_string(i));
  int undone = 0;
  for (; grid_.CanUndo(); ++undone) grid_.Undo(Resize());
  EXPECT_EQ(undone, static_cast<int>(GridContent::kUndoDepth));
  // With a depth of 100, undoing the edits from 150 back to 51 leaves "50" in the cell.
  EXPECT_EQ(grid_.Cell(1, 1), std::to_string(150 - GridContent::kUndoDepth));
}

// Large texts: the oldest changes go first once their texts pass the byte budget, and the last
// change stays undoable, however large.
TEST_F(PointGrid, KeepsTheChangesWithinAByteBudgetAndAlwaysTheLast) {
  // A change from one big text to another takes two fifths of the budget. Two such changes fit and
  // a third would make six fifths, so nearly all of the twelve edits are dropped.
  const size_t big = GridContent::kUndoBytes / 5;
  for (char letter = 'a'; letter <= 'l'; ++letter) grid_.EditCell(1, 1, std::string(big, letter));
  int undone = 0;
  for (; grid_.CanUndo(); ++undone) grid_.Undo(Resize());
  // Each change holds the text before it and after it: two big texts.
  EXPECT_GE(undone, 2);
  EXPECT_LE(undone, 3);
  // Each undo steps back one letter from 'l': two undos leave 'j'.
  EXPECT_EQ(grid_.Cell(1, 1), std::string(big, static_cast<char>('l' - undone)));

  grid_.EditCell(2, 1, std::string(GridContent::kUndoBytes + 1, 'x'));
  ASSERT_TRUE(grid_.CanUndo()) << "a change larger than the budget";
  grid_.Undo(Resize());
  EXPECT_EQ(grid_.Cell(2, 1), "");
  EXPECT_FALSE(grid_.CanUndo()) << "the older ones dropped for it";
  grid_.Redo(Resize());
  EXPECT_EQ(grid_.Cell(2, 1).size(), GridContent::kUndoBytes + 1);
}

// A block of the four data columns pasted at the first data cell is a whole point table.
TEST_F(PointGrid, AWholeTablePastedAtTheFirstCellSetsTheRows) {
  grid_.SetCell(1, 3, "third");
  // The # line and the empty line are skipped, so two rows remain. The first has four cells, which
  // makes the block as wide as the data columns, and the total becomes 3 with the heading.
  grid_.Paste({1, 1, 1, 1}, "# red X, red Y, blue X, blue Y\n1 2 3 4\n5 6 7\n\n", Resize());
  EXPECT_EQ(grid_.RowCount(), 3) << "two rows";
  EXPECT_EQ(Row(2), "5|6|7||") << "a short row's last cell emptied";
  EXPECT_EQ(grid_.Cell(1, 3), "third") << "hidden with its text";
  grid_.Undo(Resize());
  EXPECT_EQ(grid_.RowCount(), 4);
  EXPECT_EQ(Row(2), "||||");
  grid_.Redo(Resize());
  EXPECT_EQ(grid_.RowCount(), 3);
  EXPECT_EQ(grid_.Paste({1, 1, 1, 1}, "1 2 3 4\n5 6 7 8\n9 0 1 2\n3 4 5 6\n", Resize()),
            (GridBlock{1, 1, 4, 4}));
  EXPECT_EQ(grid_.RowCount(), 5) << "and up";
  // This block is three wide and starts at column 2; the next is four wide but starts at row 2.
  // Neither meets both conditions for setting the row count.
  grid_.Paste({2, 1, 2, 1}, "1 2 3\n", Resize());
  grid_.Paste({1, 2, 1, 2}, "1 2 3 4\n", Resize());
  EXPECT_EQ(grid_.RowCount(), 5) << "a block elsewhere or narrower leaves the rows";
  maxRows_ = 4;
  std::string fiveRows;
  for (int row = 0; row < 5; ++row) fiveRows += "1 2 3 4\n";
  EXPECT_EQ(PasteFailure({1, 1, 1, 1}, fiveRows), kPasteDoesNotFit) << "more rows than it may have";
  EXPECT_EQ(grid_.RowCount(), 5);
}

}  // namespace
