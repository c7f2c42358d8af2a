/*
 * Drives a string grid with key presses and program calls and checks its texts, editing state,
 * current cell and selection. The fixture shows a form with a grid of 5 columns and 4 rows, the
 * first of each fixed, and gives it the focus so that the driver's keys reach it. Tests then
 * change the row count, the options or the current cell, often under an open edit or a selection,
 * and read the grid back.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/TForm.h"
#include "platform/widgets/TStringGrid.h"
#include "tests/support/WindowDriver.h"

namespace {

using driver::Key;

// A table with a heading row and a label column, as each backend shows it, with the focus.
class StringGrid : public testing::Test {
 protected:
  StringGrid() {
    form_.SetBounds(0, 0, 400, 260);
    grid_->SetBounds(8, 8, 360, 200);
    grid_->SetFixedCols(1);
    grid_->SetFixedRows(1);
    grid_->SetColCount(5);
    grid_->SetRowCount(4);
    grid_->SetOptions({goVertLine, goHorzLine, goRangeSelect, goEditing});
    // EXPECT and not ASSERT: a fatal assertion returns from its function, which does not compile
    // in a constructor.
    EXPECT_TRUE(driver::Show(form_));
    driver::Focus(*grid_);
  }
  // Leaves the edit open, so that each test decides how it ends.
  void TypeInto(int col, int row, const std::string& text) {
    grid_->SetCurrentCell(col, row);
    driver::Type(text);
  }

  TForm form_;
  TStringGrid* grid_ = MakeControl<TStringGrid>(&form_);
};

TEST_F(StringGrid, CellsKeepTheirTextsWhileTheirRowsAreHidden) {
  grid_->SetCells(2, 3, "keep");
  // Row 9 lies beyond the 4 rows, yet its text must be there once the row appears.
  grid_->SetCells(2, 9, "far below");
  grid_->SetRowCount(2);
  EXPECT_EQ(grid_->Cells(2, 3), "keep");
  grid_->SetRowCount(10);
  EXPECT_EQ(grid_->Cells(2, 3), "keep");
  EXPECT_EQ(grid_->Cells(2, 9), "far below");
  EXPECT_EQ(grid_->Cells(4, 7), "") << "a cell never written";
}

TEST_F(StringGrid, ACurrentCellInAHiddenRowMovesToTheLastRowOfItsColumn) {
  grid_->SetRowCount(8);
  grid_->SetCurrentCell(3, 6);
  // Rows 0 to 3 remain, so the current cell goes from (3, 6) to (3, 3).
  grid_->SetRowCount(4);
  EXPECT_EQ(grid_->Col(), 3);
  EXPECT_EQ(grid_->Row(), 3);
}

TEST_F(StringGrid, AnEditInARowThatIsHiddenKeepsItsText) {
  TypeInto(1, 3, "42");
  ASSERT_TRUE(grid_->Editing());
  grid_->SetRowCount(3);
  EXPECT_FALSE(grid_->Editing());
  EXPECT_EQ(grid_->Cells(1, 3), "42");
}

TEST_F(StringGrid, MakingAnotherCellCurrentKeepsTheEditsText) {
  TypeInto(2, 2, "7");
  grid_->SetCurrentCell(1, 1);
  EXPECT_FALSE(grid_->Editing());
  EXPECT_EQ(grid_->Cells(2, 2), "7");
}

TEST_F(StringGrid, EscapeDropsAnEditWhetherItWasTypedOrOpenedWithF2) {
  grid_->SetCells(1, 1, "old");
  TypeInto(1, 1, "x");
  driver::Press(Key::kEscape);
  EXPECT_FALSE(grid_->Editing());
  EXPECT_EQ(grid_->Cells(1, 1), "old");
  driver::Press(Key::kF2);
  EXPECT_TRUE(grid_->Editing());
  driver::Press(Key::kEscape);
  EXPECT_EQ(grid_->Cells(1, 1), "old");
}

TEST_F(StringGrid, BackspaceStartsAnEmptyEditThatEnterKeepsMovingDown) {
  grid_->SetCells(2, 1, "old");
  grid_->SetCurrentCell(2, 1);
  driver::Press(Key::kBackspace);
  ASSERT_TRUE(grid_->Editing());
  // Enter keeps the empty text in place of "old" and goes from row 1 to row 2.
  driver::Press(Key::kReturn);
  EXPECT_EQ(grid_->Cells(2, 1), "");
  EXPECT_EQ(grid_->Row(), 2);
  driver::Press(Key::kShiftReturn);
  EXPECT_EQ(grid_->Row(), 1) << "Shift+Enter moves up";
}

// Without goEditing the table only shows its texts: no key edits, pastes, clears or undoes.
TEST_F(StringGrid, WithoutEditingNoKeyChangesAText) {
  grid_->SetOptions({goVertLine, goHorzLine, goRangeSelect});
  grid_->SetCells(1, 1, "stay");
  grid_->SetCurrentCell(1, 1);
  driver::Type("9");
  driver::Press(Key::kF2);
  driver::Press(Key::kBackspace);
  driver::Press(Key::kDelete);
  driver::PressCtrl('Z');
  EXPECT_FALSE(grid_->Editing());
  EXPECT_EQ(grid_->Cells(1, 1), "stay");
}

TEST_F(StringGrid, WithoutRangeSelectCtrlASelectsOnlyTheCurrentCell) {
  grid_->SetOptions({goVertLine, goHorzLine, goEditing});
  grid_->SetCurrentCell(2, 2);
  driver::PressCtrl('A');
  EXPECT_EQ(grid_->SelectedBlock(), (GridBlock{2, 2, 2, 2}));
  grid_->SetOptions({goVertLine, goHorzLine, goRangeSelect, goEditing});
  driver::PressCtrl('A');
  // Corners as column, row, column, row: the fixed column 0 and row 0 stay out of a selection of
  // everything.
  EXPECT_EQ(grid_->SelectedBlock(), (GridBlock{1, 1, 4, 3}));
}

TEST_F(StringGrid, ASmallerRowCountKeepsTheSelectionsRowsThatStay) {
  grid_->SetRowCount(6);
  grid_->Select({1, 2, 3, 4});
  grid_->SetRowCount(4);
  // Rows 2 to 4 are cut to 2 to 3; the columns stay as they were.
  EXPECT_EQ(grid_->SelectedBlock(), (GridBlock{1, 2, 3, 3}));
  // Only row 1 is left under the heading, and the selection began at row 2.
  grid_->SetRowCount(2);
  EXPECT_EQ(grid_->SelectedBlock(),
            (GridBlock{grid_->Col(), grid_->Row(), grid_->Col(), grid_->Row()}))
      << "none of it left: only the current cell";
}

}  // namespace
