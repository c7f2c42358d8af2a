/*
 * Checks the grid's Qt side: its model, its headers and the pixel sizes of its cells, along with
 * the texts and edits. The grid is a window of its own here, shown and active before a test
 * starts, because key input depends on the focus. Grid indexes count the fixed row and column,
 * while the model's start after them, so the two differ by one.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>
#include <memory>

#include "TStringGrid.h"
#include "core/Failure.h"

namespace {

class StringGrid : public testing::Test {
 protected:
  StringGrid() {
    grid_->SetFixedCols(1);
    grid_->SetFixedRows(1);
    grid_->SetColCount(5);
    grid_->SetRowCount(4);
    grid_->SetOptions({goVertLine, goHorzLine, goRangeSelect, goEditing});
    grid_->resize(200, 300);
    grid_->show();
    grid_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(grid_.get()));
  }
  // It has no parent widget to delete it, so the fixture owns it.
  std::unique_ptr<TStringGrid> grid_ = std::make_unique<TStringGrid>(nullptr);
};

TEST_F(StringGrid, CellsKeepTheirTextsWhileTheirRowsAreHidden) {
  grid_->SetCells(2, 3, "keep");
  grid_->SetCells(2, 9, "far below");
  grid_->SetRowCount(2);
  EXPECT_EQ(grid_->Cells(2, 3), "keep");
  grid_->SetRowCount(10);
  EXPECT_EQ(grid_->Cells(2, 3), "keep");
  EXPECT_EQ(grid_->Cells(2, 9), "far below");
  // Model row 2, column 1 is grid column 2, row 3.
  EXPECT_EQ(grid_->model()->index(2, 1).data().toString(), "keep") << "and shows it again";
  EXPECT_EQ(grid_->Cells(4, 7), "") << "a cell never written";
}

TEST_F(StringGrid, FixedCellsAreTheHeaders) {
  grid_->SetCells(1, 0, "крX");
  grid_->SetCells(0, 2, "2");
  // Section 0 is grid column 1, as the fixed column has no section of its own.
  EXPECT_EQ(grid_->model()->headerData(0, Qt::Horizontal).toString(), "крX");
  EXPECT_EQ(grid_->model()->headerData(1, Qt::Vertical).toString(), "2");
  EXPECT_EQ(grid_->model()->rowCount(), 3);
  EXPECT_EQ(grid_->model()->columnCount(), 4);
  EXPECT_FALSE(grid_->horizontalHeader()->sectionsClickable())
      << "clicking a heading selects nothing";
  EXPECT_FALSE(grid_->verticalHeader()->sectionsClickable());
}

TEST_F(StringGrid, ACurrentCellInAHiddenRowMovesToTheLastRow) {
  grid_->SetRowCount(8);
  grid_->SetCurrentCell(3, 6);
  grid_->SetRowCount(4);
  EXPECT_EQ(grid_->Col(), 3);
  EXPECT_EQ(grid_->Row(), 3);
}

TEST_F(StringGrid, AnEditInARowThatIsHiddenKeepsItsText) {
  grid_->setFocus();
  grid_->SetCurrentCell(1, 3);
  QTest::keyClick(grid_.get(), '4');
  // The first key opened the editor, which now has the focus, so the second must go there and not
  // to the grid.
  QTest::keyClicks(QApplication::focusWidget(), "2");
  ASSERT_TRUE(grid_->Editing());
  grid_->SetRowCount(3);
  EXPECT_EQ(grid_->Cells(1, 3), "42");
}

TEST_F(StringGrid, EscapeDropsAnEdit) {
  grid_->SetCells(1, 1, "old");
  grid_->setFocus();
  grid_->SetCurrentCell(1, 1);
  QTest::keyClick(grid_.get(), 'x');
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(grid_->Cells(1, 1), "old");
}

TEST_F(StringGrid, SizesTakeTheGridLineToo) {
  grid_->SetDefaultColWidth(30);
  grid_->SetDefaultRowHeight(20);
  // 30 pixels of cell and 1 of line.
  EXPECT_EQ(grid_->columnWidth(0), 31);
  EXPECT_EQ(grid_->rowHeight(0), 21);
  EXPECT_EQ(grid_->verticalHeader()->width(), 31);
  EXPECT_EQ(grid_->horizontalHeader()->height(), 21);
  grid_->SetRowCount(6);
  // Model row 4 is grid row 5, the last of the six.
  EXPECT_EQ(grid_->rowHeight(4), 21) << "rows added later";
}

TEST_F(StringGrid, NegativeIndexesFail) {
  EXPECT_THROW(grid_->Cells(-1, 0), Failure);
  EXPECT_THROW(grid_->SetCells(0, -1, "x"), Failure);
}

}  // namespace
