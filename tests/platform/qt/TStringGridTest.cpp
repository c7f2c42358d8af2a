/*
 * Checks TStringGrid through the Qt table view behind it, which Q() gives access to. Grid cells
 * are addressed as column, row and include the fixed ones, while the Qt model takes row, column
 * and leaves the fixed ones to the headers. The look tests grab the widget as an image and compare
 * pixels, so they depend on which cell is current, selected or focused. Tooltips are asked for by
 * sending the viewport the help event that hovering would cause.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "platform/core/Failure.h"
#include "platform/qt/QtFont.h"
#include "platform/widgets/TStringGrid.h"
#include "tests/support/QtControls.h"

namespace {

class QtStringGrid : public testing::Test {
 protected:
  // One fixed column and row out of 5 by 4 leave a model of 4 columns by 3 rows. The window must
  // be active before a test starts, since the focus frame test relies on the keyboard focus.
  QtStringGrid() {
    grid_->SetFixedCols(1);
    grid_->SetFixedRows(1);
    grid_->SetColCount(5);
    grid_->SetRowCount(4);
    grid_->SetOptions({goVertLine, goHorzLine, goRangeSelect, goEditing});
    Q(grid_.get())->resize(200, 300);
    Q(grid_.get())->show();
    Q(grid_.get())->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Q(grid_.get())));
  }
  std::unique_ptr<TStringGrid> grid_ = std::make_unique<TStringGrid>(nullptr);
};

TEST_F(QtStringGrid, RowsShownAgainShowTheirTexts) {
  grid_->SetCells(2, 3, "keep");
  // Two rows are the fixed one and one more, so row 3 disappears here; its text must outlast that
  // and return when the count grows.
  grid_->SetRowCount(2);
  grid_->SetRowCount(10);
  // Cell column 2, row 3 is model row 2, column 1: each index is one less, and the order is
  // swapped.
  EXPECT_EQ(Q(grid_.get())->model()->index(2, 1).data().toString(), "keep");
}

TEST_F(QtStringGrid, FixedCellsAreTheHeaders) {
  grid_->SetCells(1, 0, "крX");
  grid_->SetCells(0, 2, "2");
  EXPECT_EQ(Q(grid_.get())->model()->headerData(0, Qt::Horizontal).toString(), "крX");
  EXPECT_EQ(Q(grid_.get())->model()->headerData(1, Qt::Vertical).toString(), "2");
  EXPECT_EQ(Q(grid_.get())->model()->rowCount(), 3);
  EXPECT_EQ(Q(grid_.get())->model()->columnCount(), 4);
  EXPECT_FALSE(Q(grid_.get())->horizontalHeader()->sectionsClickable())
      << "clicking a heading selects nothing";
  EXPECT_FALSE(Q(grid_.get())->verticalHeader()->sectionsClickable());
}

TEST_F(QtStringGrid, SizesTakeTheGridLineToo) {
  grid_->SetDefaultColWidth(30);
  grid_->SetDefaultRowHeight(20);
  // The set size excludes the grid line: 30 becomes 31 and 20 becomes 21, for the headers as well.
  EXPECT_EQ(Q(grid_.get())->columnWidth(0), 31);
  EXPECT_EQ(Q(grid_.get())->rowHeight(0), 21);
  EXPECT_EQ(Q(grid_.get())->verticalHeader()->width(), 31);
  EXPECT_EQ(Q(grid_.get())->horizontalHeader()->height(), 21);
  grid_->SetRowCount(6);
  EXPECT_EQ(Q(grid_.get())->rowHeight(4), 21) << "rows added later";
}

TEST_F(QtStringGrid, NegativeIndexesFail) {
  EXPECT_THROW(grid_->Cells(-1, 0), Failure);
  EXPECT_THROW(grid_->SetCells(0, -1, "x"), Failure);
}

// The grid as the main window sets it up: the program's font, cells 30 x 20.
class PointTableLook : public QtStringGrid {
 protected:
  PointTableLook() {
    Q(grid_.get())->setFont(ToQFont(TFont{}));
    grid_->SetDefaultColWidth(30);
    grid_->SetDefaultRowHeight(20);
    grid_->SetCells(1, 1, "-200");
    grid_->SetCells(2, 1, "x");
  }
  QRect CellRect(int col, int row) {
    const QModelIndex index = Q(grid_.get())->model()->index(row - 1, col - 1);
    // visualRect is relative to the viewport, but the screenshot covers the whole widget with its
    // headers, hence the shift.
    return Q(grid_.get())->visualRect(index).translated(Q(grid_.get())->viewport()->pos());
  }
  QImage Shot() { return Q(grid_.get())->grab().toImage(); }
};

TEST_F(PointTableLook, DrawsATextWholeWhereItFitsTheCell) {
  // Moves the current cell to the far corner, so that its marking does not touch the compared
  // cell.
  grid_->SetCurrentCell(4, 3);
  const QRect cell = CellRect(1, 1);
  const QImage narrow = Shot().copy(cell);
  // Widens the column and crops the new picture to the old cell size: a text shortened in the
  // narrow cell would differ from the one drawn with room to spare.
  Q(grid_.get())->horizontalHeader()->resizeSection(0, 100);
  const QImage wide = Shot().copy(CellRect(1, 1)).copy(0, 0, cell.width(), cell.height());
  EXPECT_EQ(narrow, wide) << "the same pixels as in a cell with room to spare: no \"...\"";
  EXPECT_LE(QFontMetrics(Q(grid_.get())->font()).horizontalAdvance("-200") + 2, cell.width());
}

TEST_F(PointTableLook, ClipsALongTextAtTheCellEdgeAndShowsItWholeInATooltip) {
  const std::string text(40, '7');
  grid_->SetCells(3, 2, text);
  const QRect cell = CellRect(3, 2);
  const QImage shot = Shot();
  bool inkAtTheRightEdge = false;
  // The bottom right pixel serves as the background colour, so a differing pixel in the last
  // column is a digit cut by the edge.
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    inkAtTheRightEdge |= shot.pixel(cell.right(), y) != shot.pixel(cell.right(), cell.bottom());
  EXPECT_TRUE(inkAtTheRightEdge) << "digits run to the edge, not into \"...\"";

  const auto askForTooltip = [this](const QRect& at) {
    const QPoint inViewport = at.center() - Q(grid_.get())->viewport()->pos();
    QHelpEvent help(QEvent::ToolTip, inViewport,
                    Q(grid_.get())->viewport()->mapToGlobal(inViewport));
    QApplication::sendEvent(Q(grid_.get())->viewport(), &help);
  };
  // The short text is asked about first, while no tooltip is up yet; after the long one, a visible
  // tooltip would prove nothing.
  askForTooltip(CellRect(1, 1));
  EXPECT_FALSE(QToolTip::isVisible()) << "no tooltip for a text that fits";
  askForTooltip(cell);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), text);
  // The tooltip belongs to the application, not the grid, and would otherwise stay up for later
  // tests.
  QToolTip::hideText();
}

// A cell of 10 MB draws at once (its start: no cell shows more) and its tooltip says how long
// it is; the cell keeps the whole text.
TEST_F(PointTableLook, AHugeCellDrawsItsStartAndItsTooltipSaysHowLongItIs) {
  const std::string text(10485760, '7');
  grid_->SetCells(3, 2, text);
  // The picture is not looked at; taking it forces the huge cell to be painted.
  Shot();
  const QRect cell = CellRect(3, 2);
  const QPoint inViewport = cell.center() - Q(grid_.get())->viewport()->pos();
  QHelpEvent help(QEvent::ToolTip, inViewport, Q(grid_.get())->viewport()->mapToGlobal(inViewport));
  QApplication::sendEvent(Q(grid_.get())->viewport(), &help);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), std::string(1000, '7') + "... (10,485,760 characters)");
  QToolTip::hideText();
  EXPECT_EQ(grid_->Cells(3, 2).size(), text.size());
}

// Pixels of the cell's top row that differ from its middle: the focus frame's dots.
int FrameDots(const QImage& cell) {
  // The cell has to be empty, as its middle pixel stands for the background. A row of plain
  // background gives 0.
  int dots = 0;
  for (int x = 0; x < cell.width(); ++x)
    dots += cell.pixel(x, 0) != cell.pixel(cell.width() / 2, cell.height() / 2);
  return dots;
}

TEST_F(PointTableLook, MarksTheCurrentCellOnlyWhileTheGridHasTheFocus) {
  grid_->SetCurrentCell(2, 2);
  // Without a selection, the focus frame is what remains to tell this empty cell from its
  // background.
  Q(grid_.get())->clearSelection();
  Q(grid_.get())->setFocus();
  const QRect cell = CellRect(2, 2);
  EXPECT_GT(FrameDots(Shot().copy(cell)), 3);
  Q(grid_.get())->clearFocus();
  EXPECT_EQ(FrameDots(Shot().copy(cell)), 0);
}

}  // namespace
