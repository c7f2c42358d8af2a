// The Win32 controls, driven through their windows' messages as Windows drives them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/controls/GridContent.h"
#include "platform/core/controls/ScreenScale.h"
#include "platform/core/text/Utf8.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/TApplication.h"
#include "platform/widgets/TButton.h"
#include "platform/widgets/TForm.h"
#include "platform/widgets/TGroupBox.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/TLabeledEdit.h"
#include "platform/widgets/TStringGrid.h"
#include "platform/widgets/TUpDown.h"
#include "platform/win32/Win32Peers.h"
// windows.h first.
#include <oleacc.h>

#include "tests/support/HeldKeys.h"
#include "tests/support/RecordingBoxes.h"

namespace {

// Sends a key press and release straight to the window procedure, so the result is there when this
// returns. The 1 is the repeat count; on release, bits 30 and 31 say that the key was down and is
// going up. The message loop is passed by, so no WM_CHAR follows; characters go through Type.
void Press(HWND hwnd, WPARAM key) {
  ::SendMessageW(hwnd, WM_KEYDOWN, key, 1);
  ::SendMessageW(hwnd, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
}

// The clipboard's text as other Windows programs read it.
std::wstring ClipboardOnWindows() {
  // Stays empty when the clipboard cannot be opened or holds no text.
  std::wstring text;
  if (!::OpenClipboard(nullptr)) return text;
  if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    // The memory belongs to the clipboard: the text is copied while it is locked, and the handle
    // is not freed.
    if (const auto* wide = static_cast<const wchar_t*>(::GlobalLock(data))) text = wide;
    ::GlobalUnlock(data);
  }
  ::CloseClipboard();
  return text;
}

// Sends one message for each UTF-16 unit. The window must be the one that takes the text: the grid
// for the first character, then the editor it opened.
void Type(HWND hwnd, const std::wstring& text) {
  for (const wchar_t c : text) ::SendMessageW(hwnd, WM_CHAR, c, 1);
}

// A shown form with a grid, which has the focus, and an edit box to move the focus to.
class Win32Grid : public testing::Test {
 protected:
  Win32Grid() {
    grid_->SetBounds(8, 64, 169, 265);
    grid_->SetFixedCols(1);
    grid_->SetFixedRows(1);
    grid_->SetColCount(5);
    grid_->SetRowCount(4);
    grid_->SetDefaultColWidth(30);
    grid_->SetDefaultRowHeight(20);
    grid_->SetOptions({goVertLine, goHorzLine, goRangeSelect, goEditing});
    // Grants each row count that the grid asks for; the paste test needs this to grow from 4 rows
    // to 5.
    grid_->OnResizeRows = [this](TObject*, int rowCount) {
      grid_->SetRowCount(rowCount);
      return true;
    };
    edit_->SetBounds(8, 24, 41, 21);
    ::ShowWindow(HandleOf(form_), SW_SHOW);
    ::SetFocus(Grid());
    // The record of boxes outlives one test, so it is emptied for the next.
    Boxes().shown.clear();
  }
  HWND Grid() const { return HandleOf(*grid_); }
  // The cell editor, while one is open.
  HWND Editor() const { return ::GetWindow(Grid(), GW_CHILD); }

  // Built before the two controls, which are made with its address.
  TForm form_;
  TLabeledEdit* edit_ = MakeControl<TLabeledEdit>(&form_);
  TStringGrid* grid_ = MakeControl<TStringGrid>(&form_);
};

TEST_F(Win32Grid, TypingEditsAndMovingOnKeepsTheText) {
  grid_->SetCurrentCell(1, 1);
  // The first character goes to the grid and opens the editor with it; the rest go to the editor,
  // which gives "427".
  Type(Grid(), L"4");
  ASSERT_TRUE(grid_->Editing());
  ASSERT_NE(Editor(), nullptr);
  Type(Editor(), L"27");
  // An arrow key in the editor ends the edit, keeps its text and moves on from row 1 to row 2.
  Press(Editor(), VK_DOWN);
  EXPECT_FALSE(grid_->Editing());
  EXPECT_EQ(grid_->Cells(1, 1), "427");
  EXPECT_EQ(grid_->Row(), 2);
}

TEST_F(Win32Grid, LosingTheFocusKeepsTheTextAndEscapeDropsIt) {
  grid_->SetCells(1, 2, "old");
  grid_->SetCurrentCell(1, 1);
  // Left open on purpose: it is the change of focus that must end this edit and keep its text.
  Type(Grid(), L"x");
  ::SetFocus(HandleOf(*edit_));
  EXPECT_FALSE(grid_->Editing());
  EXPECT_EQ(grid_->Cells(1, 1), "x");
  ::SetFocus(Grid());
  grid_->SetCurrentCell(1, 2);
  // F2 opens the cell on its old text; what is typed after that must be gone after Escape.
  Press(Grid(), VK_F2);
  ASSERT_TRUE(grid_->Editing());
  Type(Editor(), L"new");
  Press(Editor(), VK_ESCAPE);
  EXPECT_EQ(grid_->Cells(1, 2), "old");
}

// The text that the grid's tooltip asks for with the mouse at (x, y): a clipped text, whole.
std::wstring TipAt(HWND grid, int x, int y) {
  ::SendMessageW(grid, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  // Zeroed, so that lpszText is still null when the grid offers no tip. The mouse move has to come
  // first, as it tells the grid which cell is meant.
  NMTTDISPINFOW tip{};
  tip.hdr.code = TTN_GETDISPINFOW;
  ::SendMessageW(grid, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
  // Null becomes an empty string, since a std::wstring cannot be built from null.
  return std::wstring(tip.lpszText ? tip.lpszText : L"");
}

// Columns whose cells fit, the last one's line past the edge, need no horizontal scroll bar.
TEST(Win32GridColumns, AllInViewWithTheLastLinePastTheEdgeNeedNoScrollBar) {
  // Five cells of 30 and the 4 lines between them take 5 * 30 + 4 = 154 pixels; the fifth line
  // would be the 155th. At 154 only that line is cut off, at 153 a cell loses a pixel.
  for (const int width : {154, 153}) {
    TForm form;
    auto* grid = MakeControl<TStringGrid>(&form);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetColCount(5);
    grid->SetRowCount(2);
    grid->SetDefaultColWidth(30);
    grid->SetDefaultRowHeight(20);
    grid->SetOptions({goVertLine, goHorzLine});
    grid->SetScrollBars(ssBoth);
    grid->SetBounds(0, 0, width, 100);
    ::ShowWindow(HandleOf(form), SW_SHOW);
    // Windows keeps this style bit in step with the scroll bar, so it tells whether the bar is
    // there.
    const bool scrolls = (::GetWindowLongPtrW(HandleOf(*grid), GWL_STYLE) & WS_HSCROLL) != 0;
    EXPECT_EQ(scrolls, width < 154) << "client width " << width;
  }
}

TEST_F(Win32Grid, ATooltipShowsAClippedTextWholeAndNoneForOneThatFits) {
  grid_->SetCells(1, 1, "-1234567890");
  grid_->SetCells(2, 1, "5");
  // Over a cell of 31 x 21 pixels with its lines.
  const auto tipOver = [this](int col, int row) {
    // The point is 10 pixels inside the cell: (1, 1) gives x = 41 and y = 31.
    return TipAt(Grid(), col * 31 + 10, row * 21 + 10);
  };
  EXPECT_EQ(tipOver(1, 1), L"-1234567890");
  EXPECT_EQ(tipOver(2, 1), L"");
  EXPECT_EQ(tipOver(3, 1), L"") << "an empty cell";
  grid_->SetCells(4, 1, std::string(10485760, '7'));
  ::UpdateWindow(Grid());
  // The tip holds the first 1000 characters and then the length of the whole text.
  EXPECT_EQ(tipOver(4, 1), std::wstring(1000, L'7') + L"... (10,485,760 characters)")
      << "a 10 MB cell: its start, and how long it is";
}

TEST_F(Win32Grid, ClipboardKeysCopyPasteClearAndUndo) {
  grid_->SetCells(1, 1, "-60");
  grid_->SetCells(2, 1, "40");
  grid_->SetCurrentCell(1, 1);
  {
    // A key message does not say whether Shift is down, so the key is held apart from it. The
    // braces end the hold before the next key is sent.
    HeldKeys shift({VK_SHIFT, VK_LSHIFT});
    Press(Grid(), VK_RIGHT);
    EXPECT_EQ(grid_->SelectedBlock(), (GridBlock{1, 1, 2, 1}));
  }
  {
    HeldKeys control({VK_CONTROL});
    Press(Grid(), 'C');
  }
  EXPECT_EQ(ClipboardOnWindows(), L"-60\t40\r\n") << "Windows' line ends on the clipboard";
  EXPECT_EQ(ClipboardText(), "-60\t40\n") << "and ours inside";
  grid_->SetCurrentCell(1, 3);
  // Two rows of two, with a blank between the columns. From (1, 3) they fill rows 3 and 4, and row
  // 4 exists only if the grid grows to 5 rows.
  SetClipboardText("1 2\n3 4\n");
  {
    HeldKeys control({VK_CONTROL});
    Press(Grid(), 'V');
  }
  EXPECT_EQ(grid_->RowCount(), 5) << "the paste asked for one row more";
  EXPECT_EQ(grid_->Cells(2, 4), "4");
  {
    // One undo takes back the whole paste, both the texts and the added row.
    HeldKeys control({VK_CONTROL});
    Press(Grid(), 'Z');
  }
  EXPECT_EQ(grid_->RowCount(), 4);
  EXPECT_EQ(grid_->Cells(1, 3), "");
  grid_->SetCurrentCell(2, 1);
  Press(Grid(), VK_DELETE);
  EXPECT_EQ(grid_->Cells(2, 1), "");
  // None of these keys may end in a message box.
  EXPECT_TRUE(Boxes().shown.empty());
}

// A window's object as a screen reader gets it, and what it says of one of its parts.
class Accessible {
 public:
  // On success the object arrives with a reference that this class must release. Found() tells
  // whether there is one; the reads below call through object_ without testing it.
  explicit Accessible(HWND hwnd) {
    ::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&object_));
  }
  ~Accessible() {
    if (object_) object_->Release();
  }
  // A copy would release the same reference a second time.
  Accessible(const Accessible&) = delete;
  Accessible& operator=(const Accessible&) = delete;
  bool Found() const { return object_ != nullptr; }

  // Number and Text take the getter as a pointer to member, so each property needs only one line.
  // CHILDID_SELF asks about the window as a whole.
  long Role(long part = CHILDID_SELF) const { return Number(&IAccessible::get_accRole, part); }
  long State(long part) const { return Number(&IAccessible::get_accState, part); }
  std::string Name(long part = CHILDID_SELF) const { return Text(&IAccessible::get_accName, part); }
  std::string Value(long part) const { return Text(&IAccessible::get_accValue, part); }
  std::string Description(long part = CHILDID_SELF) const {
    return Text(&IAccessible::get_accDescription, part);
  }
  long ChildCount() const {
    // Remains -1 if the call fails, which no real count equals.
    long count = -1;
    object_->get_accChildCount(&count);
    return count;
  }
  long Focus() const {
    VARIANT focus;
    ::VariantInit(&focus);
    // A VT_I4 result is the number of a part; with no focus inside, the type is another one, and
    // the answer is -1.
    if (FAILED(object_->get_accFocus(&focus)) || focus.vt != VT_I4) return -1;
    return focus.lVal;
  }

 private:
  // Parts are named by a VARIANT holding their number, as IAccessible's getters expect.
  static VARIANT Part(long part) {
    VARIANT child;
    ::VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = part;
    return child;
  }
  // The calling convention is part of the pointer's type and must match the interface's where the
  // platform has several. Returns -1 when the getter fails or answers with something other than a
  // number.
  long Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), long part) const {
    VARIANT value;
    ::VariantInit(&value);
    if (FAILED((object_->*get)(Part(part), &value)) || value.vt != VT_I4) return -1;
    return value.lVal;
  }
  std::string Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), long part) const {
    BSTR text = nullptr;
    // A getter may succeed and still give no string, so null is tested besides the failure.
    if (FAILED((object_->*get)(Part(part), &text)) || !text) return "";
    // The length comes from the BSTR itself, so a zero inside does not cut the text; the caller
    // has to free the string afterwards.
    std::string utf8 = Utf8FromWide(std::wstring(text, ::SysStringLen(text)));
    ::SysFreeString(text);
    return utf8;
  }
  IAccessible* object_ = nullptr;
};

// Row by row from 1, headings and row labels included: (col, row) of 5 columns.
long CellPart(int col, int row) {
  // Numbers start at 1 because 0 means the table itself: (0, 0) is 1 and (2, 3) is 3 * 5 + 2 + 1 =
  // 18. The 5 must match the grid's column count.
  return row * 5 + col + 1;
}

TEST_F(Win32Grid, ScreenReadersReadTheHeadingsTheCellsAndTheCurrentCell) {
  // Row 0 and column 0 are the fixed ones, so these texts become headings and row labels; the
  // corner is left empty.
  for (int col = 1; col <= 4; ++col) grid_->SetCells(col, 0, "h" + std::to_string(col));
  for (int row = 1; row <= 3; ++row) grid_->SetCells(0, row, std::to_string(row));
  grid_->SetCells(2, 3, "-40");
  const Accessible table(Grid());
  ASSERT_TRUE(table.Found());
  EXPECT_EQ(table.Role(), ROLE_SYSTEM_TABLE);
  // Headings and row labels are counted as parts too, 20 in all.
  EXPECT_EQ(table.ChildCount(), 5 * 4);
  EXPECT_EQ(table.Role(CellPart(2, 0)), ROLE_SYSTEM_COLUMNHEADER);
  EXPECT_EQ(table.Name(CellPart(2, 0)), "h2");
  EXPECT_EQ(table.Role(CellPart(0, 3)), ROLE_SYSTEM_ROWHEADER);
  EXPECT_EQ(table.Name(CellPart(0, 3)), "3");
  EXPECT_EQ(table.Role(CellPart(2, 3)), ROLE_SYSTEM_CELL);
  EXPECT_EQ(table.Name(CellPart(2, 3)), "-40");
  EXPECT_EQ(table.Value(CellPart(2, 3)), "-40");
  EXPECT_EQ(table.Description(CellPart(2, 3)), "h2 3") << "its heading and row label";

  // No cell was chosen by the test: the grid starts on (1, 1), the first one that is not fixed.
  EXPECT_EQ(table.Focus(), CellPart(1, 1)) << "the current cell";
  // The state is a set of bits, so one is picked out instead of comparing the whole.
  EXPECT_TRUE(table.State(CellPart(1, 1)) & STATE_SYSTEM_FOCUSED);
  Press(Grid(), VK_DOWN);
  Press(Grid(), VK_RIGHT);
  EXPECT_EQ(table.Focus(), CellPart(2, 2));
  EXPECT_FALSE(table.State(CellPart(1, 1)) & STATE_SYSTEM_FOCUSED);
  Type(Grid(), L"a");
  Type(Editor(), L"bc");
  // Enter puts "abc" into the cell; the same object must then read the new text.
  Press(Editor(), VK_RETURN);
  EXPECT_EQ(table.Name(CellPart(2, 2)), "abc") << "a cell's new text";
  grid_->SetRowCount(2);
  // The object was taken when there were 20 parts, so it has to count the grid's rows at the time
  // of the call.
  EXPECT_EQ(table.ChildCount(), 5 * 2) << "rows hidden by a smaller N";
}

TEST(Win32Image, ScreenReadersAreToldAPictureWithItsNameAndDescription) {
  TForm form;
  TImage* image = MakeControl<TImage>(&form);
  image->SetBounds(0, 0, 100, 100);
  image->SetAccessibleName("Координатная плоскость");
  std::string shows;
  // Captured by reference, so that changing shows below changes the next answer.
  image->OnPictureDescription = [&shows](TObject*) { return shows; };
  const Accessible picture(HandleOf(*image));
  ASSERT_TRUE(picture.Found());
  EXPECT_EQ(picture.Role(), ROLE_SYSTEM_GRAPHIC);
  EXPECT_EQ(picture.Name(), "Координатная плоскость");
  EXPECT_EQ(picture.Description(), "");
  shows = "красная 1: (-60, 40)\n1-1: 14.1";
  // No call tells the picture of the change, so a description stored from the first read would
  // fail here.
  EXPECT_EQ(picture.Description(), shows) << "asked anew each time";
}

// The client area as the form erases it before a paint.
COLORREF ErasedColour(TForm& form) {
  // Erases into a small bitmap in memory rather than on the screen, so the form need not be
  // visible. WM_ERASEBKGND carries the device context to paint on.
  HDC screen = ::GetDC(nullptr);
  HDC dc = ::CreateCompatibleDC(screen);
  // Made to match the screen and not dc: a new memory context holds a monochrome bitmap, and one
  // made to match it would lose the colours.
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 8, 8);
  // Kept to be selected back, as a bitmap cannot be deleted while a context holds it.
  HGDIOBJ previous = ::SelectObject(dc, bitmap);
  ::SendMessageW(HandleOf(form), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  const COLORREF colour = ::GetPixel(dc, 4, 4);
  ::SelectObject(dc, previous);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  return colour;
}

TEST(Win32Form, TakesAColourOfItsOwnAndKeepsTheDesktopsForASystemColour) {
  TForm form;
  form.SetBounds(0, 0, 120, 100);
  form.SetColor(clGreen);
  EXPECT_EQ(ErasedColour(form), RGB(0, 0x80, 0));
  // A system colour has no fixed value, so the expected one is asked of Windows.
  form.SetColor(clBtnFace);
  EXPECT_EQ(ErasedColour(form), ::GetSysColor(COLOR_BTNFACE));
}

// Windows asks the parent for a read-only box's colours; the box is painted as an enabled one.
TEST(Win32Edit, AReadOnlyBoxIsPaintedWhiteAsAnEnabledOne) {
  TForm form;
  auto* edit = MakeControl<TLabeledEdit>(&form);
  edit->SetBounds(8, 24, 41, 21);
  edit->SetReadOnly(true);
  HDC dc = ::GetDC(HandleOf(*edit));
  // The parent sets the text and background colours in dc and returns the brush for the rest, so
  // both have to be checked.
  const auto brush = ::SendMessageW(HandleOf(form), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                    reinterpret_cast<LPARAM>(HandleOf(*edit)));
  EXPECT_EQ(::GetBkColor(dc), ::GetSysColor(COLOR_WINDOW));
  ::ReleaseDC(HandleOf(*edit), dc);
  // GetSysColorBrush hands out a brush that Windows keeps, so the handles can be compared and
  // nothing is deleted.
  EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), ::GetSysColorBrush(COLOR_WINDOW));
}

TEST(Win32UpDown, StepsBetweenItsLimitsWithOneEventAStep) {
  TForm form;
  TLabeledEdit* edit = MakeControl<TLabeledEdit>(&form);
  TUpDown* upDown = MakeControl<TUpDown>(&form);
  edit->SetBounds(8, 24, 41, 21);
  upDown->SetBounds(0, 0, 15, 21);
  upDown->SetMin(1);
  upDown->SetMax(3);
  upDown->SetPosition(2);
  upDown->SetAssociate(edit);
  std::vector<std::string> shown;
  // Reads the box inside the event, so the list proves that the new text is there before the
  // handler runs.
  upDown->OnClick = [&](TObject*, TUDBtnType) { shown.push_back(edit->Text()); };
  // 8 + 41 = 49.
  EXPECT_EQ(upDown->Left(), 49) << "at the edit box's right edge";
  EXPECT_EQ(edit->Width(), 41) << "Windows' buddy alignment resizes nothing";
  EXPECT_EQ(upDown->Width(), 15);
  EXPECT_EQ(reinterpret_cast<HWND>(::SendMessageW(HandleOf(*upDown), UDM_GETBUDDY, 0, 0)),
            HandleOf(*edit))
      << "drawn as one with the box";
  // Tells the form what Windows sends when an arrow is clicked. The notification names the control
  // by its window and carries the proposed change, positive for up, before any position has
  // changed.
  const auto arrow = [&](int delta) {
    NMUPDOWN change{};
    change.hdr.hwndFrom = HandleOf(*upDown);
    change.hdr.code = UDN_DELTAPOS;
    change.iDelta = delta;
    ::SendMessageW(HandleOf(form), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
  };
  // From 2 to 3, the upper limit.
  arrow(1);
  arrow(1);  // at the limit: nothing
  // A key in the edit box takes the same path as an arrow: 3 goes to 2, with one event.
  Press(HandleOf(*edit), VK_DOWN);
  arrow(-1);
  arrow(-1);  // at the other limit
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(upDown->Position(), 1);

  // Letting go must undo both the tie and the alignment style, or Windows would still draw the
  // control as part of the box.
  upDown->SetAssociate(nullptr);
  EXPECT_EQ(::SendMessageW(HandleOf(*upDown), UDM_GETBUDDY, 0, 0), 0) << "the box let go";
  EXPECT_FALSE(::GetWindowLongPtrW(HandleOf(*upDown), GWL_STYLE) & UDS_ALIGNRIGHT);
  Press(HandleOf(*edit), VK_UP);
  EXPECT_EQ(upDown->Position(), 1) << "the box's keys no longer step it";
}

// Runs `inspect` on the real box from a timer while the box's own loop runs; `inspect` ends by
// sending the keys that close it.
void WhileTheBoxIsUp(std::function<void(HWND box)> inspect) {
  // SetTimer takes a plain function, so its lambda can capture nothing and the check must wait in
  // a static. What the check itself captured by reference stays alive, because the call that shows
  // the box blocks until it is closed.
  static std::function<void(HWND)> pending;
  pending = std::move(inspect);
  ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    // The box is found by its window class, as the call that opened it has not returned a handle.
    if (HWND box = ::FindWindowW(L"RedblueBox", nullptr)) pending(box);
  });
}

// The screen without the taskbar, which is where a window can be seen whole.
RECT WorkArea() {
  RECT area{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

// Edges that touch count as inside, so a window that fills the work area passes.
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The real box, inspected from a timer while its own loop runs, then closed by its keys.
TEST(Win32Boxes, ShowTheCaptionAndTheWrappedTextAndCopyWithCtrlC) {
  // Static for the timer's function, which cannot capture; the checks after the box has closed
  // read them.
  static std::wstring caption, text;
  static bool inspected = false;
  static std::unique_ptr<HeldKeys> held;
  ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    HWND box = ::FindWindowW(L"RedblueBox", nullptr);
    if (!box) return;
    inspected = true;
    wchar_t buffer[4096] = {};
    ::GetWindowTextW(box, buffer, 4096);
    caption = buffer;
    ::EnumChildWindows(
        box,
        [](HWND child, LPARAM) {
          wchar_t name[32] = {}, words[4096] = {};
          ::GetClassNameW(child, name, 32);
          ::GetWindowTextW(child, words, 4096);
          // Keeps a Static child that has words, so one with no text does not replace the message.
          if (std::wstring(name) == L"Static" && words[0]) text = words;
          // TRUE goes on to the next child window.
          return TRUE;
        },
        0);
    // Ctrl held while the box reads its C, let go before Enter.
    held = std::make_unique<HeldKeys>(std::vector<int>{VK_CONTROL});
    ::PostMessageW(::GetFocus(), WM_KEYDOWN, 'C', 1);
    ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
      ::KillTimer(nullptr, id);
      // The C was only posted, so the box reads it after the outer timer function has returned.
      // Letting Ctrl go there would turn it into a plain C, hence this second timer.
      held.reset();
      ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
    });
  });
  std::string pairs = "отрезки для минимальной суммы ";
  // From "1-100;" to "100-1;": 584 characters, enough to need several lines and well below the
  // buffers of 4096.
  for (int i = 1; i <= 100; ++i) pairs += std::to_string(i) + "-" + std::to_string(101 - i) + ";";
  ScreenMessageBoxes().ShowMessage("Redblue", pairs);
  ASSERT_TRUE(inspected);
  EXPECT_EQ(caption, L"Redblue");
  EXPECT_NE(text.find(L"\r\n"), std::wstring::npos) << "wrapped within half the screen";
  // Every character shown; a line breaks at a blank, which it drops.
  const auto letters = [](std::wstring words) {
    // Takes out blanks and line ends on both sides, since wrapping swaps one for the other; the
    // remaining characters must agree in order.
    std::erase_if(words, [](wchar_t c) { return c == L' ' || c == L'\r' || c == L'\n'; });
    return words;
  };
  EXPECT_EQ(letters(text), letters(WideFromUtf8(pairs)));
  // The copy has no line ends from the wrapping, only one after the caption and one after the
  // text.
  EXPECT_EQ(ClipboardOnWindows(), L"Redblue\r\n" + WideFromUtf8(pairs) + L"\r\n");
}

// A message for the box handled by the application's loop (as a handler that lets events run
// while a box is up does): the box is no control's window, and is not taken for one.
TEST(Win32Boxes, TheApplicationsLoopTellsABoxFromAControl) {
  // Set after ProcessMessages has come back, so it also proves that the call returned.
  static bool ran = false;
  ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    HWND box = ::FindWindowW(L"RedblueBox", nullptr);
    if (!box) return;
    ::PostMessageW(box, WM_KEYUP, 'X', 1);
    // The box's message is already in the queue, so this loop takes it before the box's own loop
    // can. Enter is posted only afterwards, to be left for the box.
    Application->ProcessMessages();
    ran = true;
    ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
  });
  ScreenMessageBoxes().ShowMessage("Redblue", "1-3;2-1;3-2;");
  EXPECT_TRUE(ran);
}

// As a standard message box is told: an alert named by its caption, telling its message, with
// the focus on OK.
TEST(Win32Boxes, AreAlertsToAScreenReaderWithTheFocusOnOk) {
  // Starts as -1, so a timer that found no box cannot pass for a role.
  static long role = -1;
  static std::string name, description;
  static bool okFocused = false;
  ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    HWND box = ::FindWindowW(L"RedblueBox", nullptr);
    if (!box) return;
    {
      // The inner braces release the object before Enter closes its window.
      const Accessible alert(box);
      role = alert.Role();
      name = alert.Name();
      description = alert.Description();
    }
    // Must be read while the box is up, as closing it moves the focus. IDOK is the control number
    // of the OK button.
    okFocused = ::GetDlgCtrlID(::GetFocus()) == IDOK;
    ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
  });
  ScreenMessageBoxes().ShowError("Redblue", "Cannot open file 1.bmp.");
  EXPECT_EQ(role, ROLE_SYSTEM_ALERT);
  EXPECT_EQ(name, "Redblue");
  EXPECT_EQ(description, "Cannot open file 1.bmp.");
  EXPECT_TRUE(okFocused);
}

TEST(Win32Boxes, ATallMessageScrollsWithinTheScreenAndEscapeClosesIt) {
  std::string message;
  // 400 short lines, far more than a screen holds, so the height is what must be limited.
  for (int line = 1; line <= 400; ++line) message += "line " + std::to_string(line) + "\n";
  RECT place{};
  std::wstring messageClass;
  bool scrollBar = false;
  WhileTheBoxIsUp([&](HWND box) {
    ::GetWindowRect(box, &place);
    // 100 is the number of the control that holds the message.
    HWND text = ::GetDlgItem(box, 100);
    wchar_t name[32] = {};
    ::GetClassNameW(text, name, 32);
    messageClass = name;
    // Style, class and place are all taken before Escape is posted; the window is gone once
    // ShowError returns.
    scrollBar = (::GetWindowLongPtrW(text, GWL_STYLE) & WS_VSCROLL) != 0;
    ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
  });
  ScreenMessageBoxes().ShowError("Redblue", message);
  EXPECT_EQ(messageClass, L"Edit");
  EXPECT_TRUE(scrollBar);
  EXPECT_TRUE(Inside(place, WorkArea())) << place.top << " " << place.bottom;
}

TEST(Win32Boxes, AHugeMessageShowsItsStartAndCopiesWhole) {
  // The quotes and the words add 32 characters to the 10,485,760 digits, which makes the
  // 10,485,792 expected below.
  const std::string message = "'" + std::string(10485760, '7') + "' is not a valid integer value.";
  std::wstring shown;
  // Static because a second timer, which cannot capture either, lets the key go after this check
  // has returned.
  static std::unique_ptr<HeldKeys> held;
  WhileTheBoxIsUp([&](HWND box) {
    shown = WindowText(::GetDlgItem(box, 100));
    // Ctrl held while the box reads its C, let go before Escape.
    held = std::make_unique<HeldKeys>(std::vector<int>{VK_CONTROL});
    ::PostMessageW(::GetFocus(), WM_KEYDOWN, 'C', 1);
    ::SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
      ::KillTimer(nullptr, id);
      held.reset();
      ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
    });
  });
  ScreenMessageBoxes().ShowError("Redblue", message);
  const std::wstring end = L"... (10,485,792 characters)";
  // Stops here if the text is too short; the unsigned subtraction below would otherwise wrap
  // around and substr would throw.
  ASSERT_GE(shown.size(), end.size());
  EXPECT_EQ(shown.substr(shown.size() - end.size()), end);
  // Only the display is shortened; the copy must hold every digit.
  EXPECT_EQ(ClipboardText(), "Redblue\n" + message + "\n");
}

// The screen's dots per inch come from the Wine prefix: a run at 96 and one at 200 %, whose
// REDBLUE_EXPECT_DPI makes sure that the prefix took it.
TEST(Win32Dpi, TheFontTheLayoutAndTheCellsScaleWithTheScreen) {
  const int dpi = ScreenDpi();
  const char* expected = std::getenv("REDBLUE_EXPECT_DPI");
  // Without the variable the run must be at kDesignDpi; with it, a screen at another scale stops
  // the test before its sizes are compared.
  ASSERT_EQ(dpi, expected ? std::atoi(expected) : kDesignDpi);
  TForm form;
  form.SetBounds(164, 119, 596, 428);
  // A negative height measures the characters and not the whole line: 8 points at 96 dpi are 8 *
  // 96 / 72, about 11 pixels.
  form.SetFont(TFont{"MS Sans Serif", -11, clWindowText});
  auto* panel = MakeControl<TGroupBox>(&form);
  // The panel ends at 403 + 185 = 588, the designed client width that is checked further down.
  panel->SetBounds(403, 0, 185, 401);
  panel->SetAlign(alRight);
  auto* edit = MakeControl<TLabeledEdit>(panel);
  edit->SetBounds(8, 24, 41, 21);
  edit->SetLabelSpacing(3);
  auto* grid = MakeControl<TStringGrid>(panel);
  grid->SetBounds(8, 64, 169, 265);
  grid->SetDefaultColWidth(30);
  grid->SetDefaultRowHeight(20);
  auto* button = MakeControl<TButton>(panel);
  button->SetBounds(104, 336, 75, 25);
  button->SetCaption("Ввести");
  // A font's text height and the caption's width in it.
  const auto measure = [](HFONT font, SIZE& caption) {
    HDC dc = ::GetDC(nullptr);
    // The earlier font is selected back before the return, so the caller may delete the one it
    // measured.
    HGDIOBJ previous = ::SelectObject(dc, font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::GetTextExtentPoint32W(dc, L"Ввести", 6, &caption);
    ::SelectObject(dc, previous);
    ::ReleaseDC(nullptr, dc);
    return static_cast<int>(metrics.tmHeight);
  };
  // Asked of the button each time, because the form's creation may give it another font.
  const auto buttonFont = [&] {
    return reinterpret_cast<HFONT>(::SendMessageW(HandleOf(*button), WM_GETFONT, 0, 0));
  };
  const auto heightOf = [&](int characterHeight) {
    HFONT font = ::CreateFontW(characterHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                               DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Sans Serif");
    SIZE unused{};
    const int height = measure(font, unused);
    ::DeleteObject(font);
    return height;
  };
  // Measured before DoCreate, while the designed font still applies; measured later, there would
  // be nothing to compare with.
  SIZE designCaption{}, caption{};
  const int designHeight = measure(buttonFont(), designCaption);

  // The step that scales: the checks below compare the controls with the sizes given above.
  form.DoCreate();

  const int height = measure(buttonFont(), caption);
  // One side is a double so that the division keeps its fraction; 192 dpi gives 2.0.
  const double screen = dpi / double{kDesignDpi};
  // Fonts come in whole pixels and need not grow evenly, so a tenth is allowed here and 15 % for
  // the width.
  EXPECT_NEAR(height, designHeight * screen, designHeight * screen * 0.1) << "the glyphs' height";
  EXPECT_NEAR(caption.cx, designCaption.cx * screen, designCaption.cx * screen * 0.15)
      << "the caption's width";
  // In the proportion of the same 8 points' text heights on this screen and at 96 dpi.
  const LayoutScale scale{heightOf(FontHeightOnScreen(-11, dpi)), heightOf(-11)};
  // The divisor is a text height; at zero no length could be scaled by it.
  ASSERT_GT(scale.divisor, 0) << "Wine found no font on this machine";
  EXPECT_EQ(button->Width(), ScaleLength(75, scale));
  EXPECT_EQ(button->Left(), ScaleLength(104, scale));
  EXPECT_EQ(edit->LabelSpacing(), ScaleLength(3, scale));
  EXPECT_EQ(grid->Width(), ScaleLength(169, scale));
  // The grid keeps two sizes: the designed one, which a program sets and reads back, and the one
  // on the screen.
  EXPECT_EQ(grid->DefaultColWidth(), 30) << "the designed size stays";
  EXPECT_EQ(grid->DefaultRowHeight(), 20);
  EXPECT_EQ(grid->ScreenColWidth(), ScaleLength(30, scale));
  EXPECT_EQ(grid->ScreenRowHeight(), ScaleLength(20, scale));
  // The start-up table's widest text is shown whole (no tooltip for it), and the mouse finds
  // the cells at their places on this screen.
  grid->SetFixedCols(1);
  grid->SetFixedRows(1);
  grid->SetColCount(5);
  grid->SetRowCount(4);
  grid->SetOptions({goVertLine, goHorzLine});
  // "-176" has to fit into a cell at each scale, while the longer text must not, which shows that
  // the empty tip is no accident.
  grid->SetCells(1, 1, "-176");
  grid->SetCells(2, 1, "-1234567890");
  ::ShowWindow(HandleOf(form), SW_SHOW);
  const auto tipOver = [&](int col, int row) {
    // One pixel of line follows each cell, whatever the scale, and 3 more put the point inside the
    // cell.
    return TipAt(HandleOf(*grid), col * (grid->ScreenColWidth() + 1) + 3,
                 row * (grid->ScreenRowHeight() + 1) + 3);
  };
  EXPECT_EQ(tipOver(1, 1), L"");
  EXPECT_EQ(tipOver(2, 1), L"-1234567890");
  EXPECT_EQ(form.ClientWidth(), ScaleLength(588, scale));
  // alRight must still hold after scaling, and the rounding of left and width may not leave a gap.
  EXPECT_EQ(panel->Left() + panel->Width(), form.ClientWidth()) << "the panel at the right edge";
  EXPECT_EQ(panel->Height(), form.ClientHeight());
  RECT window{};
  ::GetWindowRect(HandleOf(form), &window);
  // A form enlarged for the screen might reach past its edge, so its window is checked against the
  // work area.
  EXPECT_TRUE(Inside(window, WorkArea()))
      << "on the screen: " << window.top << " " << window.bottom;
  // At the designed scale nothing is rounded or moved, so the plain numbers of the design can be
  // expected.
  if (dpi == kDesignDpi) {
    EXPECT_EQ(form.ClientHeight(), 401);
    EXPECT_EQ(window.left, 164);
  }
}

}  // namespace
