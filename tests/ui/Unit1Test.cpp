#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>

#include "BackgroundDirectory.h"
#include "FindBestWay.h"
#include "PairText.h"
#include "PointTableCells.h"
#include "RandomTables.h"
#include "RecordingBoxes.h"
#include "TApplication.h"
#include "Unit1.h"

namespace {

constexpr QRgb kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kGreen = 0xFF008000u, kWhite = 0xFFFFFFFFu;

// The main window as the program makes it, in a directory of its own with a white 1.bmp.
class MainWindow : public testing::Test {
 protected:
  void SetUp() override { Boxes().shown.clear(); }
  void TearDown() override { Boxes().onMessage = nullptr; }

  TForm1& Open() {
    form_ = std::make_unique<TForm1>();
    form_->DoCreate();
    form_->show();
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    return *form_;
  }
  void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  void Step(TUDBtnType button) { Click(form_->UpDown1->Arrow(button)); }
  void Solve() { Click(form_->Button1); }
  // Types into a cell as a user does: the first key opens the editor, the rest go into it.
  void TypeIntoCell(int col, int row, const QString& text) {
    form_->StringGrid1->setFocus();
    form_->StringGrid1->SetCurrentCell(col, row);
    QTest::keyClick(form_->StringGrid1, text.at(0).toLatin1());
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
  }
  QRgb Pixel(int x, int y) { return form_->Image1->Picture().Bitmap().Image().pixel(x, y); }
  QRgb PixelOf(int x, int y) { return Pixel(x + 200, 200 - y); }
  int CountPixels(QRgb colour) {
    const QImage& image = form_->Image1->Picture().Bitmap().Image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
  }
  std::vector<std::string> Row(int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < 5; ++col) cells.push_back(form_->StringGrid1->Cells(col, row));
    return cells;
  }
  std::string OnlyError() {
    EXPECT_EQ(Boxes().shown.size(), 1u);
    if (Boxes().shown.size() != 1 || Boxes().shown[0].kind != RecordingBoxes::Shown::kError)
      return "(no error box)";
    return Boxes().shown[0].text.toStdString();
  }

  BackgroundDirectory directory_{
      "ui-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name())};
  std::unique_ptr<TForm1> form_;
};

using Cells = std::vector<std::string>;

TEST_F(MainWindow, OpensWithTheStartUpTable) {
  TForm1& form = Open();
  EXPECT_EQ(Row(0), (Cells{"", "крX", "крY", "синX", "синY"}));
  EXPECT_EQ(Row(1), (Cells{"1", "-60", "40", "40", "20"}));
  EXPECT_EQ(Row(2), (Cells{"2", "20", "-40", "-60", "-40"}));
  EXPECT_EQ(Row(3), (Cells{"3", "-20", "-10", "60", "40"}));
  EXPECT_EQ(form.UpDown1->Position(), 3);
  EXPECT_EQ(form.LabeledEdit1->Text(), "3");
  EXPECT_EQ(form.StringGrid1->RowCount(), 4);
  EXPECT_EQ(form.StringGrid1->ColCount(), 5);
  EXPECT_EQ(form.StringGrid1->DefaultColWidth(), 30);
  EXPECT_EQ(form.StringGrid1->DefaultRowHeight(), 20);
  EXPECT_EQ(form.Caption(), "Задача о красно-синих точках");
  EXPECT_EQ(QApplication::focusWidget(), form.LabeledEdit1);
  EXPECT_EQ(PixelOf(0, 100), 0xFF000000u) << "the plane is drawn";
  EXPECT_TRUE(Boxes().shown.empty());
}

TEST_F(MainWindow, HasTheDesignedLayout) {
  TForm1& form = Open();
  EXPECT_EQ(form.pos(), QPoint(164, 119));
  EXPECT_EQ(form.size(), QSize(588, 401));
  EXPECT_EQ(form.Image1->geometry(), QRect(0, 0, 403, 401));
  EXPECT_EQ(form.GroupBox1->geometry(), QRect(403, 0, 185, 401));
  EXPECT_EQ(form.LabeledEdit1->geometry(), QRect(8, 24, 41, 21));
  EXPECT_EQ(form.LabeledEdit1->EditLabel()->pos(),
            QPoint(8, 24 - 3 - form.LabeledEdit1->EditLabel()->height()));
  EXPECT_EQ(form.UpDown1->geometry(), QRect(49, 24, 15, 21));
  EXPECT_EQ(form.StringGrid1->geometry(), QRect(8, 64, 169, 265));
  EXPECT_EQ(form.Button1->geometry(), QRect(104, 336, 75, 25));
  EXPECT_EQ(form.Button1->Caption(), "Ввести");
  EXPECT_FALSE(form.Button1->isDefault());
  EXPECT_FALSE(form.Button1->autoDefault());
  EXPECT_EQ(form.Image1->BitmapPlace(), QRect(1, 0, 401, 401));
}

TEST_F(MainWindow, TabVisitsEditTableAndButtonInTurn) {
  TForm1& form = Open();
  const QWidget* expected[] = {form.StringGrid1, form.Button1, form.LabeledEdit1};
  for (const QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), form.Button1);
}

TEST_F(MainWindow, SteppingUpAddsAnEmptyLabelledRow) {
  TForm1& form = Open();
  QTest::keyClick(form.LabeledEdit1, Qt::Key_Up);
  EXPECT_EQ(form.UpDown1->Position(), 4);
  EXPECT_EQ(form.LabeledEdit1->Text(), "4");
  EXPECT_EQ(form.StringGrid1->RowCount(), 5);
  EXPECT_EQ(Row(4), (Cells{"4", "", "", "", ""}));
}

TEST_F(MainWindow, RowsHiddenByASmallerNKeepTheirTexts) {
  TForm1& form = Open();
  Step(btPrev);
  EXPECT_EQ(form.StringGrid1->RowCount(), 3);
  EXPECT_EQ(form.LabeledEdit1->Text(), "2");
  Step(btNext);
  EXPECT_EQ(form.StringGrid1->RowCount(), 4);
  EXPECT_EQ(Row(3), (Cells{"3", "-20", "-10", "60", "40"}));
}

TEST_F(MainWindow, TypingIntoTheEditChangesNothing) {
  TForm1& form = Open();
  QTest::keyClicks(form.LabeledEdit1, "57");
  EXPECT_EQ(form.LabeledEdit1->Text(), "3");
  EXPECT_EQ(form.UpDown1->Position(), 3);
}

// The handler's work shows whether it ran: it puts the row count back to N + 1.
TEST_F(MainWindow, NothingRunsAtEitherLimit) {
  TForm1& form = Open();
  Step(btPrev);
  Step(btPrev);
  ASSERT_EQ(form.UpDown1->Position(), 1);
  EXPECT_EQ(form.StringGrid1->RowCount(), 2);
  form.StringGrid1->SetRowCount(7);
  Step(btPrev);
  QTest::keyClick(form.LabeledEdit1, Qt::Key_Down);
  EXPECT_EQ(form.UpDown1->Position(), 1);
  EXPECT_EQ(form.StringGrid1->RowCount(), 7);

  for (int n = 2; n <= 100; ++n) QTest::keyClick(form.LabeledEdit1, Qt::Key_Up);
  ASSERT_EQ(form.UpDown1->Position(), 100);
  EXPECT_EQ(form.LabeledEdit1->Text(), "100");
  EXPECT_EQ(form.StringGrid1->RowCount(), 101);
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(form.StringGrid1->Cells(0, k), std::to_string(k));
  form.StringGrid1->SetRowCount(7);
  Step(btNext);
  EXPECT_EQ(form.UpDown1->Position(), 100);
  EXPECT_EQ(form.StringGrid1->RowCount(), 7);
}

TEST_F(MainWindow, HoldingAnArrowRepeatsTheStep) {
  TForm1& form = Open();
  QToolButton* up = form.UpDown1->Arrow(btNext);
  QTest::mousePress(up, Qt::LeftButton);
  QTest::qWait(1500);  // the first repeat comes after 300 ms, then one every 100 ms
  QTest::mouseRelease(up, Qt::LeftButton);
  EXPECT_GE(form.UpDown1->Position(), 5) << "more than the one step of a click";
  EXPECT_EQ(form.StringGrid1->RowCount(), form.UpDown1->Position() + 1);
  EXPECT_EQ(form.LabeledEdit1->Text(), std::to_string(form.UpDown1->Position()));
}

TEST_F(MainWindow, StartUpSolveReportsThePairsAndDrawsThreeSegments) {
  TForm1& form = Open();
  Solve();
  ASSERT_EQ(Boxes().shown.size(), 1u);
  EXPECT_EQ(Boxes().shown[0].kind, RecordingBoxes::Shown::kMessage);
  EXPECT_EQ(Boxes().shown[0].caption.toStdString(), Application->Title());
  EXPECT_EQ(Boxes().shown[0].text.toStdString(), "отрезки для минимальной суммы 1-3;2-1;3-2;");
  // Chebyshev lengths of the three segments, each without its blue end: 120 + 60 + 40.
  EXPECT_EQ(CountPixels(kGreen), 220);
  EXPECT_EQ(PixelOf(0, 40), kGreen) << "red 1 (-60, 40) to blue 3 (60, 40) crosses the y axis";
  EXPECT_EQ(PixelOf(-60, 40), kGreen) << "a segment starts on the red point";
  EXPECT_EQ(PixelOf(60, 40), kBlue) << "and stops short of the blue one";
  EXPECT_EQ(PixelOf(20, -40), kGreen);
  EXPECT_EQ(PixelOf(-20, -10), kGreen);
  EXPECT_EQ(PixelOf(-60, -42), kBlue);
  EXPECT_EQ(form.StringGrid1->Cells(1, 1), "-60") << "the table is only read";
}

TEST_F(MainWindow, ASecondSolveDrawsTheSamePicture) {
  Open();
  Solve();
  const QImage first = form_->Image1->Picture().Bitmap().Image().copy();
  Solve();
  EXPECT_EQ(form_->Image1->Picture().Bitmap().Image(), first);
  EXPECT_EQ(Boxes().shown.size(), 2u);
}

TEST_F(MainWindow, ACellStillBeingEditedIsReadWithItsNewText) {
  TForm1& form = Open();
  TypeIntoCell(4, 1, "abc");
  ASSERT_TRUE(form.StringGrid1->Editing());
  Solve();
  EXPECT_EQ(form.StringGrid1->Cells(4, 1), "abc");
  EXPECT_EQ(OnlyError(), "'abc' is not a valid integer value.");
}

TEST_F(MainWindow, TabLeavesTheTableWithTheEditedText) {
  TForm1& form = Open();
  TypeIntoCell(2, 3, "77");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form.Button1);
  EXPECT_EQ(form.StringGrid1->Cells(2, 3), "77");
}

TEST_F(MainWindow, AnEmptyCellStopsTheSolveAfterTheRowsAboveIt) {
  TForm1& form = Open();
  form.StringGrid1->SetCells(1, 2, "");
  Solve();
  EXPECT_EQ(OnlyError(), "'' is not a valid integer value.");
  EXPECT_EQ(PixelOf(-60, 40), kRed);
  EXPECT_EQ(PixelOf(40, 20), kBlue);
  EXPECT_EQ(PixelOf(-60, -40), kWhite) << "row 2's blue dot";
  EXPECT_EQ(CountPixels(kRed) + CountPixels(kBlue), 2 * 21) << "two dots, nothing else";
  EXPECT_EQ(CountPixels(kGreen), 0);
  EXPECT_EQ(form.StringGrid1->Cells(1, 2), "");
}

TEST_F(MainWindow, ABadBlueCellLeavesOnlyItsRowsRedDot) {
  TForm1& form = Open();
  form.StringGrid1->SetCells(4, 1, "abc");
  Solve();
  EXPECT_EQ(OnlyError(), "'abc' is not a valid integer value.");
  EXPECT_EQ(CountPixels(kRed), 21);
  EXPECT_EQ(CountPixels(kBlue), 0);
}

TEST_F(MainWindow, AMissingBackgroundKeepsThePreviousPicture) {
  Open();
  Solve();
  const QImage solved = form_->Image1->Picture().Bitmap().Image().copy();
  Boxes().shown.clear();
  BackgroundDirectory::RemoveBackground();
  form_->StringGrid1->SetCells(1, 1, "abc");
  Solve();
  EXPECT_EQ(OnlyError(), "Cannot open file 1.bmp.");
  EXPECT_EQ(form_->Image1->Picture().Bitmap().Image(), solved);
}

TEST_F(MainWindow, SolvesAHundredPairs) {
  TForm1& form = Open();
  for (int n = 4; n <= 100; ++n) QTest::keyClick(form.LabeledEdit1, Qt::Key_Up);
  const PointPairs pairs = RandomPairs(2026, 100);
  WritePointTable(*form.StringGrid1, pairs);
  Solve();
  ASSERT_EQ(Boxes().shown.size(), 1u);
  EXPECT_EQ(Boxes().shown[0].text.toStdString(),
            "отрезки для минимальной суммы " + PairText(FindBestWay(pairs.red, pairs.blue)));
  EXPECT_GT(CountPixels(kGreen), 0);
}

TEST_F(MainWindow, AMissingBackgroundAtStartLeavesTheTableEmpty) {
  BackgroundDirectory::RemoveBackground();
  TForm1& form = Open();
  EXPECT_EQ(OnlyError(), "Cannot open file 1.bmp.");
  EXPECT_EQ(Row(0), (Cells{"", "", "", "", ""}));
  EXPECT_EQ(Row(1), (Cells{"", "", "", "", ""}));
  EXPECT_EQ(form.StringGrid1->DefaultColWidth(), 64);
  EXPECT_EQ(form.StringGrid1->DefaultRowHeight(), 24);
  EXPECT_TRUE(form.Image1->Picture().Empty());
  Step(btNext);
  EXPECT_EQ(form.StringGrid1->Cells(0, 1), "");
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(form.StringGrid1->Cells(0, k), std::to_string(k));
}

TEST_F(MainWindow, ResizingKeepsThePanelAtTheRightAndThePictureCentred) {
  TForm1& form = Open();
  struct Case {
    QSize client;
    QPoint bitmapAt;
  };
  const Case cases[] = {
      {{900, 600}, {(715 - 401) / 2, (600 - 401) / 2}},
      {{588, 402}, {1, 0}},                              // an odd pixel falls to the bottom
      {{300, 300}, {(115 - 401) / 2, (300 - 401) / 2}},  // cut off on both sides
  };
  for (const Case& c : cases) {
    form.resize(c.client);
    QApplication::processEvents();
    EXPECT_EQ(form.GroupBox1->geometry(), QRect(c.client.width() - 185, 0, 185, c.client.height()));
    EXPECT_EQ(form.Image1->geometry(), QRect(0, 0, c.client.width() - 185, c.client.height()));
    EXPECT_EQ(form.Image1->BitmapPlace().topLeft(), c.bitmapAt)
        << c.client.width() << "x" << c.client.height();
    EXPECT_EQ(form.StringGrid1->geometry(), QRect(8, 64, 169, 265));
  }
}

}  // namespace
