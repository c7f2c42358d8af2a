#include <oleacc.h>

#include <vector>

#include "platform/core/Utf8.h"
#include "platform/widgets/TApplication.h"
#include "platform/win32/Win32Peers.h"
#include "tests/support/HeldKeys.h"
#include "tests/support/WindowDriver.h"

namespace driver {

namespace {

// Through the message queue and the application's loop, as a key from the keyboard comes.
void KeyWhereTheFocusIs(WPARAM key, LPARAM extended = 0) {
  HWND focus = ::GetFocus();
  ::PostMessageW(focus, WM_KEYDOWN, key, 1 | extended);
  ::PostMessageW(focus, WM_KEYUP, key, 1 | extended | (1u << 30) | (1u << 31));
  Application->ProcessMessages();
}

}  // namespace

bool Show(TForm& form) {
  form.Show();
  Application->ProcessMessages();
  return ::GetActiveWindow() == HandleOf(form);
}

bool HasFocus(const TControl& control) {
  HWND focus = ::GetFocus();
  HWND window = HandleOf(control);
  return focus && (focus == window || ::IsChild(window, focus));
}

void Focus(TControl& control) {
  ::SetFocus(HandleOf(control));
  Application->ProcessMessages();
}

void Press(Key key) {
  constexpr LPARAM kExtended = 1 << 24;
  switch (key) {
    case Key::kTab:
      return KeyWhereTheFocusIs(VK_TAB);
    case Key::kShiftTab: {
      const HeldKeys shift({VK_SHIFT, VK_LSHIFT});
      return KeyWhereTheFocusIs(VK_TAB);
    }
    case Key::kUp:
      return KeyWhereTheFocusIs(VK_UP, kExtended);
    case Key::kDown:
      return KeyWhereTheFocusIs(VK_DOWN, kExtended);
    case Key::kLeft:
      return KeyWhereTheFocusIs(VK_LEFT, kExtended);
    case Key::kRight:
      return KeyWhereTheFocusIs(VK_RIGHT, kExtended);
    case Key::kReturn:
      return KeyWhereTheFocusIs(VK_RETURN);
    case Key::kShiftReturn: {
      const HeldKeys shift({VK_SHIFT, VK_LSHIFT});
      return KeyWhereTheFocusIs(VK_RETURN);
    }
    case Key::kKeypadEnter:
      return KeyWhereTheFocusIs(VK_RETURN, kExtended);
    case Key::kEscape:
      return KeyWhereTheFocusIs(VK_ESCAPE);
    case Key::kDelete:
      return KeyWhereTheFocusIs(VK_DELETE, kExtended);
    case Key::kBackspace:
      return KeyWhereTheFocusIs(VK_BACK);
    case Key::kF2:
      return KeyWhereTheFocusIs(VK_F2);
  }
}

void PressCtrl(char letter) {
  const HeldKeys control({VK_CONTROL, VK_LCONTROL});
  KeyWhereTheFocusIs(static_cast<WPARAM>(letter));
}

void PressCtrlShift(char letter) {
  const HeldKeys keys({VK_CONTROL, VK_LCONTROL, VK_SHIFT, VK_LSHIFT});
  KeyWhereTheFocusIs(static_cast<WPARAM>(letter));
}

void Type(const std::string& text) {
  for (const char c : text) {
    ::PostMessageW(::GetFocus(), WM_CHAR, static_cast<WPARAM>(c), 1);
    Application->ProcessMessages();
  }
}

void Click(TButton& button) {
  ::SendMessageW(HandleOf(button), BM_CLICK, 0, 0);
  Application->ProcessMessages();
}

// A press and release on the arrow's half of the control.
void ClickArrow(TUpDown& upDown, TUDBtnType arrow) {
  HWND window = HandleOf(upDown);
  RECT client{};
  ::GetClientRect(window, &client);
  const LPARAM at =
      MAKELPARAM(client.right / 2, arrow == btNext ? client.bottom / 4 : client.bottom * 3 / 4);
  ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::SendMessageW(window, WM_LBUTTONUP, 0, at);
  Application->ProcessMessages();
}

// The pointer moved there, then the text that the tooltip asks the window for.
std::string TooltipAt(TControl& control, int x, int y) {
  HWND window = HandleOf(control);
  ::SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  NMTTDISPINFOW tip{};
  tip.hdr.code = TTN_GETDISPINFOW;
  ::SendMessageW(window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
  return tip.lpszText ? Utf8FromWide(tip.lpszText) : "";
}

// Where the table's accessible cell says it is (cells are numbered row by row from 1).
Span CellSpan(TStringGrid& grid, int col, int row) {
  HWND table = HandleOf(grid);
  IAccessible* cells = nullptr;
  ::AccessibleObjectFromWindow(table, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(&cells));
  if (!cells) return {0, 0};
  VARIANT part;
  ::VariantInit(&part);
  part.vt = VT_I4;
  part.lVal = row * grid.ColCount() + col + 1;
  long left = 0, top = 0, width = 0, height = 0;
  cells->accLocation(&left, &top, &width, &height, part);
  cells->Release();
  POINT start{left, top};
  ::ScreenToClient(table, &start);
  return {static_cast<int>(start.x), static_cast<int>(start.x + width)};
}

int CellAreaRight(TStringGrid& grid) {
  RECT client{};
  ::GetClientRect(HandleOf(grid), &client);
  return static_cast<int>(client.right);
}

// Windows shows a window's scroll bar exactly while its style has the bar's bit.
bool ShowsHorizontalScrollBar(TStringGrid& grid) {
  return (::GetWindowLongPtrW(HandleOf(grid), GWL_STYLE) & WS_HSCROLL) != 0;
}

void ResizeClient(TForm& form, int width, int height) {
  form.SetBounds(form.Left(), form.Top(), width + TForm::kFrameWidth, height + TForm::kFrameHeight);
  Application->ProcessMessages();
}

}  // namespace driver
