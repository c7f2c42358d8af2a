// The main window driven as a person drives it, through either backend's driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/Clipboard.h"
#include "platform/widgets/TApplication.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/PointTableCells.h"
#include "tests/support/RandomTables.h"
#include "tests/ui/MainWindowTest.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using driver::Key;

// The state that the other tests count from: N is 3, so the grid has 4 rows with the headings and
// 5 columns with the row labels.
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
  EXPECT_EQ(Focused(), "LabeledEdit1");
  // Plane point (0, 100) lies on the y axis, so black there means the axes were drawn over the
  // white background.
  EXPECT_EQ(PixelOf(0, 100), kBlack) << "the plane is drawn";
  EXPECT_TRUE(Boxes().shown.empty());
}

// The numbers hang together: the picture's 403 and the panel's 185 make the client width of 588,
// and the up-down starts at 8 + 41 = 49, where the edit ends. A bitmap 401 wide centred in 403
// leaves one pixel at its left.
TEST_F(MainWindow, HasTheDesignedLayout) {
  TForm1& form = Open();
#ifndef __EMSCRIPTEN__  // a page's window stands where the page puts it
  EXPECT_EQ(form.Left(), 164);
  EXPECT_EQ(form.Top(), 119);
#endif
  EXPECT_EQ(form.ClientWidth(), 588);
  EXPECT_EQ(form.ClientHeight(), 401);
  EXPECT_EQ(Box(*form.Image1), (ControlBox{0, 0, 403, 401}));
  EXPECT_EQ(Box(*form.GroupBox1), (ControlBox{403, 0, 185, 401}));
  EXPECT_EQ(Box(*form.LabeledEdit1), (ControlBox{8, 24, 41, 21}));
  EXPECT_EQ(form.LabeledEdit1->LabelSpacing(), 3);
  EXPECT_EQ(Box(*form.UpDown1), (ControlBox{49, 24, 15, 21}));
  EXPECT_EQ(Box(*form.StringGrid1), (ControlBox{8, 64, 169, 265}));
  EXPECT_EQ(Box(*form.Button1), (ControlBox{104, 336, 75, 25}));
  EXPECT_EQ(form.Button1->Caption(), "Ввести");
  EXPECT_EQ(form.Image1->BitmapPlace(), (ControlBox{1, 0, 401, 401}));
}

TEST_F(MainWindow, TabVisitsEditTableAndButtonInTurn) {
  Open();
#ifdef __EMSCRIPTEN__
  // A page's Tab goes on past the window (to the background's chooser below it), as a page's
  // keyboard users expect, and not round it.
  const char* const kAfterTheButton = "(none)";
#else
  const char* const kAfterTheButton = "LabeledEdit1";
#endif
  for (const char* next : {"StringGrid1", "Button1", kAfterTheButton}) {
    driver::Press(Key::kTab);
    EXPECT_EQ(Focused(), next);
  }
  // Back from wherever the third Tab led: round from N on the desktop, or from outside the window
  // on a page. Both ways the button comes first.
  driver::Press(Key::kShiftTab);
  EXPECT_EQ(Focused(), "Button1");
}

// The key goes to the edit but moves the up-down, whose handler then sets the text, the row count
// of N + 1 and the new row's label.
TEST_F(MainWindow, SteppingUpAddsAnEmptyLabelledRow) {
  TForm1& form = Open();
  PressIn(*form.LabeledEdit1, Key::kUp);
  EXPECT_EQ(form.UpDown1->Position(), 4);
  EXPECT_EQ(form.LabeledEdit1->Text(), "4");
  EXPECT_EQ(form.StringGrid1->RowCount(), 5);
  EXPECT_EQ(Row(4), (Cells{"4", "", "", "", ""}));
}

// A smaller N only lowers the row count. The texts of row 3 stay stored beyond it and show again
// when the count grows.
TEST_F(MainWindow, RowsHiddenByASmallerNKeepTheirTexts) {
  TForm1& form = Open();
  Step(btPrev);
  EXPECT_EQ(form.StringGrid1->RowCount(), 3);
  EXPECT_EQ(form.LabeledEdit1->Text(), "2");
  Step(btNext);
  EXPECT_EQ(form.StringGrid1->RowCount(), 4);
  EXPECT_EQ(Row(3), (Cells{"3", "-20", "-10", "60", "40"}));
}

// A smaller N takes the hidden rows out of the selection and keeps the rest of it, as a larger
// N keeps it whole.
TEST_F(MainWindow, ASmallerNKeepsTheSelectionsRowsThatStay) {
  TForm1& form = Open();
  TStringGrid& grid = *form.StringGrid1;
  // A block is left column, top row, right column, bottom row, with both ends included: here
  // columns 1 and 2 of rows 1 to 3.
  grid.Select({1, 1, 2, 3});
  Step(btNext);
  EXPECT_EQ(grid.SelectedBlock(), (GridBlock{1, 1, 2, 3}));
  Step(btPrev);
  // The first step down, from 4 to 3, hides only the new row 4. This one, to 2, hides row 3 and
  // cuts the block's bottom from 3 to 2.
  Step(btPrev);
  EXPECT_EQ(grid.SelectedBlock(), (GridBlock{1, 1, 2, 2}));
  // Only row 2 is selected, and the next step to N = 1 hides it.
  grid.Select({1, 2, 2, 2});
  Step(btPrev);
  EXPECT_EQ(grid.SelectedBlock(), (GridBlock{1, 1, 1, 1})) << "none left: the current cell";
}

TEST_F(MainWindow, TypingIntoTheEditChangesNothing) {
  TForm1& form = Open();
  driver::Focus(*form.LabeledEdit1);
  // 57 is within the limits of N, so an unchanged 3 means that typing itself has no effect, not
  // that the value was out of range.
  driver::Type("57");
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
  // A planted count that the handler would replace: with 2 at N = 1, and with 101 at N = 100
  // further down. Seven left standing proves that it did not run.
  form.StringGrid1->SetRowCount(7);
  Step(btPrev);
  // The arrow and the key are separate ways to step, so both are tried at the limit.
  PressIn(*form.LabeledEdit1, Key::kDown);
  EXPECT_EQ(form.UpDown1->Position(), 1);
  EXPECT_EQ(form.StringGrid1->RowCount(), 7);

  // Starts from N = 1, so 99 presses reach 100, each running the handler, which labels the new
  // row.
  for (int n = 2; n <= 100; ++n) PressIn(*form.LabeledEdit1, Key::kUp);
  ASSERT_EQ(form.UpDown1->Position(), 100);
  EXPECT_EQ(form.LabeledEdit1->Text(), "100");
  EXPECT_EQ(form.StringGrid1->RowCount(), 101);
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(form.StringGrid1->Cells(0, k), std::to_string(k));
  form.StringGrid1->SetRowCount(7);
  Step(btNext);
  EXPECT_EQ(form.UpDown1->Position(), 100);
  EXPECT_EQ(form.StringGrid1->RowCount(), 7);
}

TEST_F(MainWindow, StartUpSolveReportsThePairsAndDrawsThreeSegments) {
  TForm1& form = Open();
  Solve();
  ASSERT_EQ(Boxes().shown.size(), 1u);
  EXPECT_EQ(Boxes().shown[0].kind, RecordingBoxes::Shown::kMessage);
  EXPECT_EQ(Boxes().shown[0].caption, Application->Title());
  // Each pair is red-blue. The lengths 120, 63.2 and 50 add up to 233.2; the closest rival,
  // 1-2;2-3;3-1, comes to 80 + 89.4 + 67.1 = 236.5, so a small error in the distances could change
  // the answer.
  EXPECT_EQ(Boxes().shown[0].text, "отрезки для минимальной суммы 1-3;2-1;3-2;");
  // Chebyshev lengths of the three segments, each without its blue end: 120 + 60 + 40.
  EXPECT_EQ(CountPixels(kGreen), 220);
  EXPECT_EQ(PixelOf(0, 40), kGreen) << "red 1 (-60, 40) to blue 3 (60, 40) crosses the y axis";
  EXPECT_EQ(PixelOf(-60, 40), kGreen) << "a segment starts on the red point";
  EXPECT_EQ(PixelOf(60, 40), kBlue) << "and stops short of the blue one";
  EXPECT_EQ(PixelOf(20, -40), kGreen);
  EXPECT_EQ(PixelOf(-20, -10), kGreen);
  // Two pixels below the centre of blue 2 at (-60, -40). The segment from red 3 arrives from above
  // and from the right, so this part of the dot stays uncovered.
  EXPECT_EQ(PixelOf(-60, -42), kBlue);
  EXPECT_EQ(form.StringGrid1->Cells(1, 1), "-60") << "the table is only read";
  EXPECT_EQ(PixelOf(-100, 0), kBlack) << "the axes are drawn on the fresh background";
  EXPECT_EQ(PixelOf(0, -100), kBlack);
}

// Resting over a dot names it with its coordinates; over a segment, after a solve, it gives the
// pair and its length. The picture stays as it is.
TEST_F(MainWindow, ThePlanesTooltipsNameTheDotsAndTheSegments) {
  TForm1& form = Open();
  // Tooltips are asked for in the control's coordinates, so the bitmap's place in it has to be
  // added.
  const ControlBox place = form.Image1->BitmapPlace();
  // Plane point (x, y) is pixel (x + 200, 200 - y) of the bitmap.
  const auto tipAt = [&](int x, int y) {
    // Red 1 at (-60, 40) is bitmap pixel (140, 160), and with the bitmap one pixel from the left,
    // control point (141, 160).
    return driver::TooltipAt(*form.Image1, place.left + x + 200, place.top + 200 - y);
  };
  EXPECT_EQ(tipAt(-60, 40), "") << "no dots before the solve";
  Solve();
  const PixelBuffer before = form.Image1->Picture().Bitmap().Pixels();
  EXPECT_EQ(tipAt(-60, 40), "красная 1: (-60, 40)");
  EXPECT_EQ(tipAt(60, 40), "синяя 3: (60, 40)");
  // The middle of the segment, 60 from either end, so no dot is near enough to answer instead. The
  // length is the straight-line one, with one decimal.
  EXPECT_EQ(tipAt(0, 40), "1-3: 120.0") << "red 1 with blue 3";
  EXPECT_EQ(tipAt(100, -100), "");
  EXPECT_TRUE(form.Image1->Picture().Bitmap().Pixels() == before) << "not a pixel changed";
}

TEST_F(MainWindow, ASecondSolveDrawsTheSamePicture) {
  Open();
  Solve();
  // A copy, so the second solve cannot change what it is compared with.
  const PixelBuffer first = form_->Image1->Picture().Bitmap().Pixels();
  Solve();
  EXPECT_EQ(form_->Image1->Picture().Bitmap().Pixels(), first);
  // Two messages show that the second solve really ran and did not just leave the first picture in
  // place.
  EXPECT_EQ(Boxes().shown.size(), 2u);
}

TEST_F(MainWindow, ACellStillBeingEditedIsReadWithItsNewText) {
  TForm1& form = Open();
  TypeIntoCell(4, 1, "abc");
  // Makes sure that the text is still only in the editor when the solve starts; otherwise the test
  // would prove nothing about open edits.
  ASSERT_TRUE(form.StringGrid1->Editing());
  Solve();
  EXPECT_EQ(form.StringGrid1->Cells(4, 1), "abc");
  // The message quotes the new text, so the solve read the cell after the edit had been stored.
  EXPECT_EQ(OnlyError(), "'abc' is not a valid integer value.");
}

TEST_F(MainWindow, TabLeavesTheTableWithTheEditedText) {
  TForm1& form = Open();
  TypeIntoCell(2, 3, "77");
  driver::Press(Key::kTab);
  EXPECT_EQ(Focused(), "Button1");
  EXPECT_EQ(form.StringGrid1->Cells(2, 3), "77");
  // A second edit in another cell, as leaving backwards must store the text just as leaving
  // forwards does.
  TypeIntoCell(1, 2, "55");
  driver::Press(Key::kShiftTab);
  EXPECT_EQ(Focused(), "LabeledEdit1") << "Shift+Tab goes back to N";
  EXPECT_EQ(form.StringGrid1->Cells(1, 2), "55");
}

TEST_F(MainWindow, AnEmptyCellStopsTheSolveAfterTheRowsAboveIt) {
  TForm1& form = Open();
  // Row 2's red X, the first cell read after row 1 is done.
  form.StringGrid1->SetCells(1, 2, "");
  Solve();
  EXPECT_EQ(OnlyError(), "'' is not a valid integer value.");
  EXPECT_EQ(PixelOf(-60, 40), kRed);
  EXPECT_EQ(PixelOf(40, 20), kBlue);
  EXPECT_EQ(PixelOf(-60, -40), kWhite) << "row 2's blue dot";
  // A dot covers 21 pixels, so row 1's red and blue make 42. Row 2 fails before either of its dots
  // is drawn.
  EXPECT_EQ(CountPixels(kRed) + CountPixels(kBlue), 2 * 21) << "two dots, nothing else";
  EXPECT_EQ(CountPixels(kGreen), 0);
  EXPECT_EQ(form.StringGrid1->Cells(1, 2), "");
}

TEST_F(MainWindow, ABadBlueCellLeavesOnlyItsRowsRedDot) {
  TForm1& form = Open();
  // Column 4 is row 1's blue Y. The red point is read and drawn before the blue one is read, so
  // one dot of 21 pixels remains.
  form.StringGrid1->SetCells(4, 1, "abc");
  Solve();
  EXPECT_EQ(OnlyError(), "'abc' is not a valid integer value.");
  EXPECT_EQ(CountPixels(kRed), 21);
  EXPECT_EQ(CountPixels(kBlue), 0);
}

// In a table of 100 rows the error box does not say where the bad cell is: once it has closed,
// that cell is the current one, with the focus in the table.
TEST_F(MainWindow, ABadCellIsTheCurrentCellWithTheFocusAfterItsErrorBox) {
  TForm1& form = Open();
  std::string rows;
  // A hundred rows of four numbers, pasted at the first data cell, raise N to 100 without a
  // hundred steps.
  for (int row = 1; row <= 100; ++row) rows += "1 2 3 4\n";
  driver::Focus(*form.StringGrid1);
  form.StringGrid1->SetCurrentCell(1, 1);
  SetClipboardText(rows);
  driver::PressCtrl('V');
  ASSERT_EQ(form.UpDown1->Position(), 100);
  form.StringGrid1->SetCells(4, 80, "x");
  form.StringGrid1->SetCurrentCell(1, 1);
  // The focus starts outside the table and the current cell far from row 80, so both visibly move
  // when the solve fails.
  driver::Focus(*form.Button1);
  Solve();
  EXPECT_EQ(OnlyError(), "'x' is not a valid integer value.");
  EXPECT_EQ(form.StringGrid1->Col(), 4);
  EXPECT_EQ(form.StringGrid1->Row(), 80);
  EXPECT_EQ(Focused(), "StringGrid1");
  Boxes().shown.clear();
  // The bad cell in row 80 is still there, but the solve opens the background before it reads the
  // table, so the file's error is the one shown.
  std::filesystem::remove("1.bmp");
  form.StringGrid1->SetCurrentCell(1, 1);
  driver::Focus(*form.Button1);
  Solve();
  EXPECT_EQ(OnlyError(), "Cannot open file 1.bmp.");
  EXPECT_EQ(form.StringGrid1->Row(), 1) << "a failure of no cell moves nothing";
  EXPECT_EQ(Focused(), "Button1");
  // Puts back the background that was removed above.
  BackgroundDirectory::WriteBackground(WhiteBitmap(401, 401));
}

TEST_F(MainWindow, AMissingBackgroundKeepsThePreviousPicture) {
  Open();
  Solve();
  const PixelBuffer solved = form_->Image1->Picture().Bitmap().Pixels();
  Boxes().shown.clear();
  BackgroundDirectory::RemoveBackground();
  // Two things are now wrong. The single error about the file shows that the background is read
  // before any cell.
  form_->StringGrid1->SetCells(1, 1, "abc");
  Solve();
  EXPECT_EQ(OnlyError(), "Cannot open file 1.bmp.");
  EXPECT_EQ(form_->Image1->Picture().Bitmap().Pixels(), solved);
}

// Each red point has its partner one unit away, in a cell of the plane of its own (cells 40
// apart), so the answer is known: red k + 1 pairs with blue 100 - k.
TEST_F(MainWindow, SolvesAHundredPairs) {
  TForm1& form = Open();
  // From N = 3, the 97 presses from 4 to 100 give the table its hundred rows before they are
  // filled.
  for (int n = 4; n <= 100; ++n) PressIn(*form.LabeledEdit1, Key::kUp);
  PointTable pairs;
  pairs.red.resize(100);
  pairs.blue.resize(100);
  std::string expected;
  for (int k = 0; k < 100; ++k) {
    // k % 10 picks the column and k / 10 the row of a 10 by 10 lattice: k = 0 gives (-180, -180)
    // and k = 99 gives (180, 180), all within the plane.
    const TPoint place{(k % 10) * 40 - 180, (k / 10) * 40 - 180};
    pairs.red[k] = place;
    // The blue points are stored in reverse, so that pairing equal numbers would be wrong: k = 0
    // expects "1-100;" and k = 99 expects "100-1;".
    pairs.blue[99 - k] = {place.X + 1, place.Y};
    expected += std::to_string(k + 1) + "-" + std::to_string(100 - k) + ";";
  }
  WritePointTable(*form.StringGrid1, pairs);
  Solve();
  ASSERT_EQ(Boxes().shown.size(), 1u);
  EXPECT_EQ(Boxes().shown[0].text, "отрезки для минимальной суммы " + expected);
  EXPECT_EQ(CountPixels(kGreen), 100) << "a segment of one pixel, its red end, for each pair";
}

// A hundred rows bring a vertical scroll bar: the data columns keep their width wholly beside
// it, the row labels' column giving up what they lack, and no horizontal bar comes.
TEST_F(MainWindow, AHundredRowsShowEveryColumnWholeBesideTheScrollBar) {
  Open();
  TStringGrid& grid = *form_->StringGrid1;
  const auto width = [&](int col) {
    const driver::Span span = driver::CellSpan(grid, col, 1);
    return span.right - span.left;
  };
  // Measured while three rows fit without a scroll bar, as the widths to compare with later.
  const int labelsAtThree = width(0), columnAtThree = width(1);
  while (form_->UpDown1->Position() < 100) Step(btNext);
  EXPECT_FALSE(driver::ShowsHorizontalScrollBar(grid));
  // A cell's right edge is one past its last pixel, so it may equal the edge of the area but not
  // pass it.
  EXPECT_LE(driver::CellSpan(grid, 4, 1).right, driver::CellAreaRight(grid));
  for (int col = 1; col <= 4; ++col)
    EXPECT_EQ(width(col), columnAtThree) << "the data columns keep their width: " << col;
  EXPECT_LT(width(0), labelsAtThree);
  EXPECT_GT(width(0), labelsAtThree / 2) << "room for \"100\"";
}

TEST_F(MainWindow, AMissingBackgroundAtStartLeavesTheTableEmpty) {
  // Removed before the window opens, so that start-up itself meets the failure.
  BackgroundDirectory::RemoveBackground();
  TForm1& form = Open();
  EXPECT_EQ(OnlyError(), "Cannot open file 1.bmp.");
  EXPECT_EQ(Row(0), (Cells{"", "", "", "", ""}));
  EXPECT_EQ(Row(1), (Cells{"", "", "", "", ""}));
  // 64 and 24 are what the grid has before start-up sets 30 and 20, so start-up stopped before it
  // touched the table.
  EXPECT_EQ(form.StringGrid1->DefaultColWidth(), 64);
  EXPECT_EQ(form.StringGrid1->DefaultRowHeight(), 24);
  EXPECT_TRUE(form.Image1->Picture().Empty());
  Step(btNext);
  // The step's handler labels rows 2 to N and leaves row 1 alone. A normal start fills that label,
  // and here it did not happen.
  EXPECT_EQ(form.StringGrid1->Cells(0, 1), "");
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(form.StringGrid1->Cells(0, k), std::to_string(k));
}

TEST_F(MainWindow, ResizingKeepsThePanelAtTheRightAndThePictureCentred) {
  TForm1& form = Open();
  struct Case {
    int width, height;
    int bitmapLeft, bitmapTop;
  };
  // The panel keeps 185 of the width, and the bitmap is centred in the rest: 900 leaves 715, so
  // its left is 157 and its top 99. At 300 by 300 the places are negative, -143 and -50, since
  // integer division rounds -50.5 towards zero.
  const Case cases[] = {
      {900, 600, (715 - 401) / 2, (600 - 401) / 2},
      {588, 402, 1, 0},                              // an odd pixel falls to the bottom
      {300, 300, (115 - 401) / 2, (300 - 401) / 2},  // cut off on both sides
  };
  for (const Case& c : cases) {
    driver::ResizeClient(form, c.width, c.height);
    EXPECT_EQ(Box(*form.GroupBox1), (ControlBox{c.width - 185, 0, 185, c.height}));
    EXPECT_EQ(Box(*form.Image1), (ControlBox{0, 0, c.width - 185, c.height}));
    const ControlBox place = form.Image1->BitmapPlace();
    EXPECT_EQ(place.left, c.bitmapLeft) << c.width << "x" << c.height;
    EXPECT_EQ(place.top, c.bitmapTop) << c.width << "x" << c.height;
    // The controls inside the panel keep their places and sizes while the panel grows in height.
    EXPECT_EQ(Box(*form.StringGrid1), (ControlBox{8, 64, 169, 265}));
  }
}

TEST_F(MainWindow, EnterOnTheFocusedButtonSolvesAndEnterElsewhereDoesNot) {
  TForm1& form = Open();
  // Both Enter keys send the same virtual key and differ by a flag, so each is tried.
  for (const Key key : {Key::kReturn, Key::kKeypadEnter}) {
    Boxes().shown.clear();
    PressIn(*form.Button1, key);
    ASSERT_EQ(Boxes().shown.size(), 1u) << static_cast<int>(key);
    EXPECT_EQ(Boxes().shown[0].text, "отрезки для минимальной суммы 1-3;2-1;3-2;");
  }
  Boxes().shown.clear();
  for (TControl* elsewhere :
       std::initializer_list<TControl*>{form.LabeledEdit1, form.StringGrid1}) {
    // In the table Enter has work of its own, moving the current cell; in the edit it does nothing
    // that shows a box.
    PressIn(*elsewhere, Key::kReturn);
    PressIn(*elsewhere, Key::kKeypadEnter);
  }
  EXPECT_TRUE(Boxes().shown.empty());
}

// Anything named 1.bmp that is not a regular file fails at once, as a missing file does.
TEST_F(MainWindow, ABackgroundThatIsNoRegularFileFailsAtOnceAsAMissingOne) {
  // Opening a FIFO for reading normally waits for a writer, so an unguarded open would hang the
  // window. The link points to a file that does not exist.
  const std::function<void()> makers[] = {
    [] { std::filesystem::create_directory("1.bmp"); },
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)  // the page's file system has no FIFOs
    [] { ASSERT_EQ(::mkfifo("1.bmp", 0600), 0); },
#endif
#ifndef _WIN32
    [] { std::filesystem::create_symlink("nowhere.bmp", "1.bmp"); },
#endif
  };
  for (const auto& make : makers) {
    // The name has to be free before a maker can put its own entry there.
    BackgroundDirectory::RemoveBackground();
    make();
    Boxes().shown.clear();
    Open();
    EXPECT_EQ(OnlyError(), "Cannot open file 1.bmp.");
    Boxes().shown.clear();
    // Tried twice because start-up and the solve each read the background.
    Solve();
    EXPECT_EQ(OnlyError(), "Cannot open file 1.bmp.");
    // Removes the entry itself, a link rather than its target, so that an ordinary file can take
    // the name again.
    std::filesystem::remove("1.bmp");
    BackgroundDirectory::WriteBackground(WhiteBitmap(401, 401));
  }
}

// The table's clipboard keys, as a user presses them in the table (not in a cell's editor).
class PointTableClipboard : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    Open();
    // The clipboard keys are posted to the window with the focus, so the grid must have it before
    // the first one.
    driver::Focus(grid());
  }
  TStringGrid& grid() { return *form_->StringGrid1; }
  // The block's top left corner goes to the current cell, so that is set before Ctrl+V. The
  // clipboard is left holding the text.
  void PasteAt(int col, int row, const std::string& text) {
    grid().SetCurrentCell(col, row);
    SetClipboardText(text);
    driver::PressCtrl('V');
  }
  std::vector<Cells> AllRows() {
    std::vector<Cells> rows;
    // Goes on past the row count, up to one row beyond the largest N, so that texts kept in hidden
    // rows are compared too.
    for (int row = 0; row <= 101; ++row) rows.push_back(Row(row));
    return rows;
  }
};

TEST_F(PointTableClipboard, CopiesTheSelectedBlockOrTheCurrentCell) {
  grid().SetCurrentCell(2, 2);
  driver::PressCtrl('C');
  EXPECT_EQ(ClipboardText(), "-40\n");
  // Columns 2 and 3 of rows 1 to 3: tabs part the cells, and a line break ends each row, the last
  // one included.
  grid().Select({2, 1, 3, 3});
  driver::PressCtrl('C');
  EXPECT_EQ(ClipboardText(), "40\t40\n-40\t-60\n-10\t60\n");
  driver::PressCtrl('A');
  driver::PressCtrl('C');
  EXPECT_EQ(ClipboardText(), "-60\t40\t40\t20\n20\t-40\t-60\t-40\n-20\t-10\t60\t40\n")
      << "Ctrl+A: every data cell, no headings or labels";
}

// The desktop's other clipboard keys do the same: Ctrl+Insert copies, Shift+Insert pastes.
TEST_F(PointTableClipboard, CtrlInsertCopiesAndShiftInsertPastes) {
  grid().Select({2, 1, 3, 1});
  driver::Press(driver::Key::kCtrlInsert);
  EXPECT_EQ(ClipboardText(), "40\t40\n");
  grid().SetCurrentCell(1, 3);
  driver::Press(driver::Key::kShiftInsert);
  // The two copied cells land in columns 1 and 2 from the current cell; columns 3 and 4 keep their
  // 60 and 40.
  EXPECT_EQ(Row(3), (Cells{"3", "40", "40", "60", "40"}));
  EXPECT_TRUE(Boxes().shown.empty());
}

TEST_F(PointTableClipboard, PastesTabAndBlankSeparatedBlocksAtTheCurrentCell) {
  struct Case {
    const char* name;
    std::string text;
  };
  // With tabs, "3\t" has an empty second field, which clears its cell. With blanks, "3" is a
  // single field, so the cell beside it keeps "old".
  const Case cases[] = {
      {"tabs", "1\t2\n3\t\n"},
      {"blanks", "  1   2\n3\n"},
      {"CR LF", "1\t2\r\n3\t\r\n"},
  };
  for (const Case& c : cases) {
    form_->StringGrid1->SetCells(3, 3, "old");  // a ragged row leaves it
    PasteAt(2, 2, c.text);
    // Pasted at column 2, so the 20 before the block and the -40 after it stay.
    EXPECT_EQ(Row(2), (Cells{"2", "20", "1", "2", "-40"})) << c.name;
    EXPECT_EQ(Row(3), (Cells{"3", "-20", "3", c.name == std::string("blanks") ? "old" : "", "40"}))
        << c.name;
    EXPECT_EQ(form_->UpDown1->Position(), 3) << c.name << ": no extra row";
    EXPECT_TRUE(Boxes().shown.empty()) << c.name;
  }
}

TEST_F(PointTableClipboard, APasteThatRunsPastRowNRaisesNAndLabelsTheRows) {
  PasteAt(1, 3, "1 1 1 1\n2 2 2 2\n3 3 3 3\n");
  // Three rows from row 3 on fill rows 3, 4 and 5, and N rises just far enough to hold them.
  EXPECT_EQ(form_->UpDown1->Position(), 5);
  EXPECT_EQ(form_->LabeledEdit1->Text(), "5");
  EXPECT_EQ(grid().RowCount(), 6);
  EXPECT_EQ(Row(3), (Cells{"3", "1", "1", "1", "1"}));
  EXPECT_EQ(Row(5), (Cells{"5", "3", "3", "3", "3"}));
  EXPECT_TRUE(Boxes().shown.empty());
}

// A block of four columns pasted at the first data cell, as a point-set file holds it, is the
// whole table: N becomes its number of rows, and Ctrl+Z gives back N and the texts.
TEST_F(PointTableClipboard, APointSetPastedAtTheFirstCellBecomesTheTable) {
  // N becomes 4, and row 4 gets texts. No case has four rows, so each paste has to lower N, and
  // each undo has to bring back both N and row 4.
  Step(btNext);
  for (int col = 1; col <= 4; ++col) grid().SetCells(col, 4, "old");
  driver::Focus(grid());
  struct Case {
    const char* name;
    std::string text;
    std::vector<Cells> rows;
  };
  // The line that starts with # and the blank line at the end add no rows: the first case gives
  // three rows and the second two.
  const Case cases[] = {
      {"the start-up table's file",
       "# The table the window starts with: red X, red Y, blue X, blue Y\n-60\t40\t40\t20\n"
       "20\t-40\t-60\t-40\n-20\t-10\t60\t40\n",
       {{"1", "-60", "40", "40", "20"},
        {"2", "20", "-40", "-60", "-40"},
        {"3", "-20", "-10", "60", "40"}}},
      {"a blank line at the end, CR LF",
       "1 2 3 4\r\n5 6 7 8\r\n\r\n",
       {{"1", "1", "2", "3", "4"}, {"2", "5", "6", "7", "8"}}},
      {"blanks and tabs mixed", "1 2\t3  4\n", {{"1", "1", "2", "3", "4"}}},
  };
  for (const Case& c : cases) {
    // Taken anew for each case, though the undo at the end of the case before should have left the
    // same texts.
    const std::vector<Cells> before = AllRows();
    PasteAt(1, 1, c.text);
    EXPECT_TRUE(Boxes().shown.empty()) << c.name;
    const int n = static_cast<int>(c.rows.size());
    EXPECT_EQ(form_->UpDown1->Position(), n) << c.name;
    EXPECT_EQ(grid().RowCount(), n + 1) << c.name;
    for (int row = 1; row <= n; ++row) EXPECT_EQ(Row(row), c.rows[row - 1]) << c.name;
    // One undo takes back the texts and N together.
    driver::PressCtrl('Z');
    EXPECT_EQ(form_->UpDown1->Position(), 4) << c.name;
    EXPECT_EQ(AllRows(), before) << c.name;
  }
}

TEST_F(PointTableClipboard, ABlockThatDoesNotFitChangesNothing) {
  std::string hundredRows;
  for (int i = 0; i < 100; ++i) hundredRows += "1\t2\n";
  struct Case {
    const char* name;
    int col, row;
    std::string text;
  };
  // The limits are 4 columns and 100 rows. From column 3, three columns would end in column 5;
  // from row 2, a hundred rows would end in row 101.
  const Case cases[] = {
      {"five columns", 1, 1, "1\t2\t3\t4\t5\n"},
      {"past column 4", 3, 1, "1\t2\t3\n"},
      {"past row 100", 1, 2, hundredRows},
  };
  for (const Case& c : cases) {
    const std::vector<Cells> before = AllRows();
    // OnlyError is about a single box, so the one from the case before has to go.
    Boxes().shown.clear();
    PasteAt(c.col, c.row, c.text);
    EXPECT_EQ(OnlyError(), "Вставляемый блок не помещается в таблицу.") << c.name;
    EXPECT_EQ(AllRows(), before) << c.name;
    EXPECT_EQ(form_->UpDown1->Position(), 3) << c.name;
  }
}

TEST_F(PointTableClipboard, CtrlZUndoesAClearOrAPasteWithItsN) {
  const std::vector<Cells> before = AllRows();
  driver::PressCtrl('A');
  // Deletes the texts of the whole selection. The labels are not part of it, so row 2 keeps its
  // "2".
  driver::Press(Key::kDelete);
  EXPECT_EQ(Row(2), (Cells{"2", "", "", "", ""}));
  driver::PressCtrl('Z');
  EXPECT_EQ(AllRows(), before);

  // Three rows from row 3 on, so N goes from 3 to 5, and rows 4 and 5, hidden until now, are
  // written.
  PasteAt(1, 3, "7 7\n8 8\n9 9\n");
  ASSERT_EQ(form_->UpDown1->Position(), 5);
  driver::PressCtrl('Z');
  EXPECT_EQ(form_->UpDown1->Position(), 3);
  EXPECT_EQ(form_->LabeledEdit1->Text(), "3");
  EXPECT_EQ(grid().RowCount(), 4);
  EXPECT_EQ(Row(3), (Cells{"3", "-20", "-10", "60", "40"}));
  // The paste had put 8 into row 4. Undo has to empty it again even though the row is out of sight
  // by now.
  EXPECT_EQ(grid().Cells(1, 4), "") << "the hidden rows as they were too";
}

// N goes to a pasted table's rows, and back with Ctrl+Z, in one step each: one change of N
// (the up-down's one click), not one for each row between.
TEST_F(PointTableClipboard, APastedTableChangesNInOneStepEachWay) {
  std::string hundred;
  for (int row = 1; row <= 100; ++row) hundred += std::to_string(row) + " 1 2 3\n";
  std::vector<int> changes;
  // Kept and called from the wrapper, because the window's own handler is what makes the rows
  // follow N.
  const TUDClickEvent click = form_->UpDown1->OnClick;
  form_->UpDown1->OnClick = [&](TObject* sender, TUDBtnType button) {
    changes.push_back(form_->UpDown1->Position());
    click(sender, button);
  };
  PasteAt(1, 1, hundred);
  // Stepping through the values between would have recorded 4, 5, 6 and so on up to 100.
  EXPECT_EQ(changes, std::vector<int>{100});
  EXPECT_EQ(grid().RowCount(), 101);
  EXPECT_EQ(Row(100), (Cells{"100", "100", "1", "2", "3"}));
  driver::PressCtrl('Z');
  EXPECT_EQ(changes, (std::vector<int>{100, 3}));
  EXPECT_EQ(form_->LabeledEdit1->Text(), "3");
  EXPECT_EQ(Row(3), (Cells{"3", "-20", "-10", "60", "40"}));
}

// Ctrl+V in a cell's editor: a block ends the edit, keeping what was typed, and is pasted at
// that cell; a text without a tab or a line break goes into the editor.
TEST_F(PointTableClipboard, CtrlVInACellsEditorPastesABlockAtThatCell) {
  TypeIntoCell(1, 1, "12");
  // No tab and no line break, so this goes into the open editor, behind the 12 already typed.
  SetClipboardText("34");
  driver::PressCtrl('V');
  EXPECT_TRUE(grid().Editing());
  SetClipboardText("5\t6\n7\t8\n");
  // The edit ends first and stores "1234", and then the block covers columns 1 and 2 of rows 1 and
  // 2, starting at the edited cell.
  driver::PressCtrl('V');
  EXPECT_FALSE(grid().Editing());
  EXPECT_EQ(Row(1), (Cells{"1", "5", "6", "40", "20"}));
  EXPECT_EQ(Row(2), (Cells{"2", "7", "8", "-60", "-40"}));
  EXPECT_TRUE(Boxes().shown.empty());
  // The stored edit and the paste are separate steps, so one undo takes back only the paste.
  driver::PressCtrl('Z');
  EXPECT_EQ(grid().Cells(1, 1), "1234") << "the typed text, then the paste";
  EXPECT_EQ(grid().Cells(1, 2), "20");
}

using PointTableTyping = PointTableClipboard;

// As in a spreadsheet: an edit started by typing is accepted by the keys that move, one begun
// by F2 keeps Left and Right for the caret, Escape cancels, Backspace starts an empty edit.
TEST_F(PointTableTyping, TheKeysThatAcceptAnEditAndWhereTheyMove) {
  using driver::Key;
  // Inside this test the name hides the fixture's Step function, which steps N.
  struct Step {
    std::string typed;  // typed before the key
    Key key;
  };
  struct Case {
    const char* name;
    GridCell start;
    std::vector<Step> steps;
    GridCell current;
    std::vector<std::pair<GridCell, std::string>> texts;
  };
  // In "20, Right, 30" Right stores 20 and moves to (2, 1), then Down stores 30 and moves to (2,
  // 2). After F2 the 9 replaces the whole "-60" and Right only moves the caret, so the 1 joins it
  // as "91" and (2, 1) keeps its 40.
  const Case cases[] = {
      {"Enter moves down", {1, 1}, {{"7", Key::kReturn}}, {1, 2}, {{{1, 1}, "7"}}},
      {"Shift+Enter moves up", {1, 2}, {{"7", Key::kShiftReturn}}, {1, 1}, {{{1, 2}, "7"}}},
      {"Enter in the last row stays", {2, 3}, {{"5", Key::kReturn}}, {2, 3}, {{{2, 3}, "5"}}},
      {"20, Right, 30",
       {1, 1},
       {{"20", Key::kRight}, {"30", Key::kDown}},
       {2, 2},
       {{{1, 1}, "20"}, {{2, 1}, "30"}}},
      {"Left and Up",
       {2, 2},
       {{"8", Key::kLeft}, {"9", Key::kUp}},
       {1, 1},
       {{{2, 2}, "8"}, {{1, 2}, "9"}}},
      {"Escape cancels", {1, 1}, {{"99", Key::kEscape}}, {1, 1}, {{{1, 1}, "-60"}}},
      {"F2 keeps Right for the caret",
       {1, 1},
       {{"", Key::kF2}, {"9", Key::kRight}, {"1", Key::kReturn}},
       {1, 2},
       {{{1, 1}, "91"}, {{2, 1}, "40"}}},
      {"Backspace starts an empty edit",
       {4, 1},
       {{"", Key::kBackspace}, {"5", Key::kReturn}},
       {4, 2},
       {{{4, 1}, "5"}}},
      {"Enter outside an edit moves", {3, 1}, {{"", Key::kReturn}}, {3, 2}, {{{3, 1}, "40"}}},
  };
  for (const Case& c : cases) {
    // A fresh window for each case, so that the start-up texts are there to compare with.
    Open();
    driver::Focus(grid());
    grid().SetCurrentCell(c.start.col, c.start.row);
    for (const Step& step : c.steps) {
      // An empty text types nothing, which leaves just the key.
      driver::Type(step.typed);
      driver::Press(step.key);
    }
    EXPECT_FALSE(grid().Editing()) << c.name;
    EXPECT_EQ((GridCell{grid().Col(), grid().Row()}), c.current) << c.name;
    for (const auto& [cell, text] : c.texts)
      EXPECT_EQ(grid().Cells(cell.col, cell.row), text)
          << c.name << " at " << cell.col << ", " << cell.row;
  }
}

TEST_F(PointTableTyping, CtrlZUndoesTypedTextsAndCtrlYOrCtrlShiftZRedoesThem) {
  TypeIntoCell(1, 1, "1");
  // Enter stores the 1 and moves down, so the 2 typed next goes into (1, 2).
  driver::Press(driver::Key::kReturn);
  driver::Type("2");
  driver::Press(driver::Key::kReturn);
  ASSERT_EQ(grid().Cells(1, 2), "2");
  // The last text goes first: row 2 gets its 20 back, then row 1 its -60.
  driver::PressCtrl('Z');
  EXPECT_EQ(grid().Cells(1, 2), "20");
  driver::PressCtrl('Z');
  EXPECT_EQ(grid().Cells(1, 1), "-60");
  // Redo runs the other way, oldest first, and both of its keys work on the same history: Ctrl+Y
  // brings back row 1 and Ctrl+Shift+Z row 2.
  driver::PressCtrl('Y');
  EXPECT_EQ(grid().Cells(1, 1), "1");
  driver::PressCtrlShift('Z');
  EXPECT_EQ(grid().Cells(1, 2), "2");
}

// The picture out of the window, and a point-set file in: after a solve, so that the plane
// shows dots and segments.
class PlaneOutOfTheWindow : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    // One recorder serves the whole test program, so questions and answers left by an earlier test
    // must be dropped.
    Boxes().saveQuestions.clear();
    Boxes().saveAnswer.reset();
    Open();
    Solve();
    // Drops the solve's own message, so that a test can expect no box at all.
    Boxes().shown.clear();
    driver::Focus(*form_->StringGrid1);
  }
  void TearDown() override {
    Boxes().saveAnswer.reset();
    MainWindow::TearDown();
  }
  // Refers to the live picture, so a test that compares before with after has to take a copy.
  const PixelBuffer& Shown() { return form_->Image1->Picture().Bitmap().Pixels(); }
  static std::string Here(const std::string& name) {
    return (std::filesystem::current_path() / name).string();
  }
  // Binary, so that line ends and NUL bytes reach the file exactly as given on Windows as well.
  static void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
};

// The tests choose by position, 0 to copy and 1 to save, and the menu must list them in this
// order.
const std::vector<std::string> kPlaneMenu = {"Копировать рисунок", "Сохранить рисунок..."};

// The plane never takes the focus, so its menu is the window's too: wherever a control has no
// menu of its own, from the pointer and from the keyboard.
TEST_F(PlaneOutOfTheWindow, TheContextMenuOffersCopyAndSaveWhereverItIsAsked) {
  using driver::MenuAsk;
  EXPECT_EQ(driver::ContextMenu(MenuAsk::kRightClick, *form_->Image1, 200, 200), kPlaneMenu)
      << "a right click on the plane";
  // The button ends at 336 + 25 = 361, so (90, 380) is bare panel.
  EXPECT_EQ(driver::ContextMenu(MenuAsk::kRightClick, *form_->GroupBox1, 90, 380), kPlaneMenu)
      << "a right click on the panel";
  // The position counts only for a right click. The Menu key goes to the focus, which SetUp left
  // in the table.
  EXPECT_EQ(driver::ContextMenu(MenuAsk::kMenuKey, *form_->StringGrid1, 0, 0), kPlaneMenu)
      << "the Menu key in the table";
  driver::Focus(*form_->Button1);
  EXPECT_EQ(driver::ContextMenu(MenuAsk::kShiftF10, *form_->Button1, 0, 0), kPlaneMenu)
      << "Shift+F10 on the button";
  EXPECT_TRUE(Boxes().shown.empty());
  EXPECT_TRUE(Boxes().saveQuestions.empty()) << "closed with Esc, nothing chosen";
}

TEST_F(PlaneOutOfTheWindow, CopyPutsThePictureOnTheClipboardPixelForPixel) {
  ASSERT_GT(CountPixels(kGreen), 0) << "the solve's segments";
  driver::PressCtrlShift('C');
  EXPECT_EQ(driver::ClipboardPicture(), Shown()) << "Ctrl+Shift+C from the table";
  // Takes the first picture off the clipboard, so that the menu's copy cannot pass on what
  // Ctrl+Shift+C left there.
  SetClipboardText("something else");
  driver::ContextMenu(driver::MenuAsk::kRightClick, *form_->Image1, 10, 10, kPlaneMenu[0]);
  EXPECT_EQ(driver::ClipboardPicture(), Shown()) << "the menu's item";
  EXPECT_EQ(form_->StringGrid1->Cells(1, 1), "-60") << "the table's own Ctrl+C untouched";
}

TEST_F(PlaneOutOfTheWindow, SaveWritesThePictureToTheFileChosenInTheDialog) {
  // What the recorded dialog gives back as the file chosen by the user.
  Boxes().saveAnswer = Here("plane.png");
  driver::PressCtrl('S');
  ASSERT_EQ(Boxes().saveQuestions.size(), 1u);
  // Refers into the list of questions, which grows with the next save and may move its elements,
  // so it is used only up to there.
  const SaveFileQuestion& asked = Boxes().saveQuestions[0];
  EXPECT_EQ(asked.title, "Сохранить рисунок");
  ASSERT_EQ(asked.kinds.size(), 2u);
  EXPECT_EQ(asked.kinds[0].extension, "png") << "PNG by default";
  EXPECT_EQ(asked.kinds[1].extension, "bmp");
  EXPECT_EQ(ReadPictureFile(Here("plane.png")), Shown());

  Boxes().saveAnswer = Here("plane.bmp");
  driver::ContextMenu(driver::MenuAsk::kRightClick, *form_->Image1, 10, 10, kPlaneMenu[1]);
  std::string signature(2, '\0');
  std::ifstream(Here("plane.bmp"), std::ios::binary).read(signature.data(), 2);
  // A bitmap file starts with these two letters, so the extension chose the format; a PNG under a
  // .bmp name would fail here.
  EXPECT_EQ(signature, "BM");
  EXPECT_EQ(ReadPictureFile(Here("plane.bmp")), Shown());

  Boxes().saveAnswer.reset();  // cancelled
  driver::PressCtrl('S');
  // The cancelled dialog was asked too: one question each for the PNG, the BMP and the cancel.
  EXPECT_EQ(Boxes().saveQuestions.size(), 3u);
  EXPECT_TRUE(Boxes().shown.empty());
}

TEST_F(PlaneOutOfTheWindow, ASaveThatFailsSaysWhyAndLeavesWhatWasThere) {
  WriteFile("old.png", "an older picture");
  struct Case {
    std::string name;
    std::string reason;
  };
  // A folder that does not exist and a folder in place of a file. An empty reason means that the
  // system's wording is not compared.
  std::vector<Case> cases = {
      {Here("no-such-folder/plane.png"), ""},
      {Here("."), ""},
  };
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)  // nor has the page's a /dev/full
  // This device can be opened, but writes to it fail for lack of space, so the error comes after
  // the opening.
  cases.push_back({"/dev/full", "No space left on device."});
#endif
  for (const Case& c : cases) {
    Boxes().shown.clear();
    Boxes().saveAnswer = c.name;
    driver::PressCtrl('S');
    const std::string error = OnlyError();
    // rfind from position 0 finds the text only at the very start, so this tests the beginning of
    // the message.
    EXPECT_EQ(error.rfind("Cannot write file " + c.name + ": ", 0), 0u) << error;
    if (!c.reason.empty()) {
      EXPECT_EQ(error, "Cannot write file " + c.name + ": " + c.reason);
    }
  }
  std::ifstream old("old.png", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "an older picture");
  // A failed save must not create the folder on the way.
  EXPECT_FALSE(std::filesystem::exists(Here("no-such-folder")));
}

TEST_F(PlaneOutOfTheWindow, ADroppedPointSetFileBecomesTheTableAndCtrlZTakesItBack) {
  // A UTF-8 byte order mark, a comment line and CR LF ends, none of which may become a row or part
  // of a number.
  WriteFile("table.txt",
            "\xEF\xBB\xBF# five pairs\r\n1 2 3 4\r\n5 6 7 8\r\n9 10 11 12\r\n"
            "13 14 15 16\r\n17 18 19 20\r\n");
  driver::DropFiles(*form_, {Here("table.txt")});
  EXPECT_TRUE(Boxes().shown.empty());
  EXPECT_EQ(form_->UpDown1->Position(), 5);
  EXPECT_EQ(Row(1), (Cells{"1", "1", "2", "3", "4"}));
  EXPECT_EQ(Row(5), (Cells{"5", "17", "18", "19", "20"}));
  // Ctrl+Z below goes to the window with the focus, so the table must have it after the drop.
  EXPECT_TRUE(driver::HasFocus(*form_->StringGrid1));
  driver::PressCtrl('Z');
  EXPECT_EQ(form_->UpDown1->Position(), 3);
  EXPECT_EQ(Row(1), (Cells{"1", "-60", "40", "40", "20"}));
}

// Only a point set is taken: a picture dropped is not the background, and nothing changes.
TEST_F(PlaneOutOfTheWindow, ADroppedFileThatIsNoPointSetChangesNothing) {
  std::string tooLong;
  // One row more than the largest N.
  for (int row = 0; row < 101; ++row) tooLong += "1 2 3 4\n";
  WriteFile("two-columns.txt", "1 2\n3 4\n");
  // The length is given because the text holds NUL bytes and would otherwise end at the first. The
  // literal is split before the digits, since "\0" followed by 2 would be read as the single octal
  // escape \02.
  WriteFile("utf-16.txt", std::string("1\0 \0"
                                      "2\0 \0"
                                      "3\0 \0"
                                      "4\0\n\0",
                                      16));
  WriteFile("101-rows.txt", tooLong);
  const std::vector<uint8_t> picture = WhiteBitmap(3, 3);
  WriteFile("picture.bmp", std::string(picture.begin(), picture.end()));
  const std::string doesNotFit = "Вставляемый блок не помещается в таблицу.";
  struct Case {
    std::string file, error;
  };
  // The files that can be read all end in the same message as a paste that is too large; only a
  // file that cannot be opened is named.
  const Case cases[] = {
      {Here("1.bmp"), doesNotFit},
      {Here("picture.bmp"), doesNotFit},
      {Here("two-columns.txt"), doesNotFit},
      {Here("utf-16.txt"), doesNotFit},
      {Here("101-rows.txt"), doesNotFit},
#ifndef __EMSCRIPTEN__  // a browser drops only what it has read
      {Here("missing.txt"), "Cannot open file " + Here("missing.txt") + "."},
#endif
  };
  // A copy taken before the first drop, compared once after them all.
  const PixelBuffer before = Shown();
  for (const Case& c : cases) {
    Boxes().shown.clear();
    driver::DropFiles(*form_, {c.file});
    EXPECT_EQ(OnlyError(), c.error) << c.file;
    EXPECT_EQ(form_->UpDown1->Position(), 3) << c.file;
    EXPECT_EQ(Row(3), (Cells{"3", "-20", "-10", "60", "40"})) << c.file;
  }
  EXPECT_EQ(Shown(), before) << "the plane as it was";
}

}  // namespace
