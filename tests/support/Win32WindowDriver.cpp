/*
 * Drives real windows by Win32 messages. Keys and characters are posted to whichever window has
 * the focus and then run through Application->ProcessMessages, while button clicks, arrow clicks,
 * tooltip requests and file drops are sent straight to the control's window. A context menu or a
 * message box runs a loop of its own that blocks the caller, so ContextMenu and MeetBox set a
 * thread timer first, and its callback acts from inside that loop. The callbacks get no context
 * argument and share their state through pendingMenuAnswer and Visit(). The calls belong on the
 * thread that owns the windows, since GetFocus and thread timers know only the calling thread.
 */
#include <oleacc.h>
#include <shlobj.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/text/Utf8.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/TApplication.h"
#include "platform/win32/Win32Peers.h"
#include "tests/support/HeldKeys.h"
#include "tests/support/WindowDriver.h"

namespace driver {

namespace {

// Through the message queue and the application's loop, as a key from the keyboard comes.
void KeyWhereTheFocusIs(WPARAM key, LPARAM extended = 0) {
  // Read once, so the release goes to the window that got the press even when the press moves the
  // focus. In the flags, 1 is the repeat count, and bits 30 and 31 mark a key that was down and is
  // now let go.
  HWND focus = ::GetFocus();
  ::PostMessageW(focus, WM_KEYDOWN, key, 1 | extended);
  ::PostMessageW(focus, WM_KEYUP, key, 1 | extended | (1u << 30) | (1u << 31));
  // Both messages are handled before the return, so a HeldKeys in the caller is still in force
  // while the window looks at the modifiers.
  Application->ProcessMessages();
}

}  // namespace

bool Show(TForm& form) {
  form.Show();
  Application->ProcessMessages();
  // GetActiveWindow answers for this thread's windows, whichever program is in the foreground.
  return ::GetActiveWindow() == HandleOf(form);
}

bool HasFocus(const TControl& control) {
  HWND focus = ::GetFocus();
  HWND window = HandleOf(control);
  // Without the null test, no focus at all would equal a control that has no window. IsChild finds
  // descendants at any depth.
  return focus && (focus == window || ::IsChild(window, focus));
}

void Focus(TControl& control) {
  ::SetFocus(HandleOf(control));
  Application->ProcessMessages();
}

void Press(Key key) {
  // Bit 24 marks an extended key: the separate arrow, Insert and Delete keys have it, and so does
  // the keypad's Enter, which shares VK_RETURN with the main one.
  constexpr LPARAM kExtended = 1 << 24;
  switch (key) {
    case Key::kTab:
      return KeyWhereTheFocusIs(VK_TAB);
    case Key::kShiftTab: {
      // Held until the end of the braces, after the returned call has run. The generic and the
      // left-hand code are both named, so a question about either finds Shift down.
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
    case Key::kCtrlInsert: {
      const HeldKeys control({VK_CONTROL, VK_LCONTROL});
      return KeyWhereTheFocusIs(VK_INSERT, kExtended);
    }
    case Key::kShiftInsert: {
      const HeldKeys shift({VK_SHIFT, VK_LSHIFT});
      return KeyWhereTheFocusIs(VK_INSERT, kExtended);
    }
  }
}

// The letter must be a capital, because a letter's virtual key code is its capital's ASCII code:
// 'V' is 0x56, while 'v' is 0x76, which is VK_F7.
void PressCtrl(char letter) {
  const HeldKeys control({VK_CONTROL, VK_LCONTROL});
  KeyWhereTheFocusIs(static_cast<WPARAM>(letter));
}

void PressCtrlShift(char letter) {
  const HeldKeys keys({VK_CONTROL, VK_LCONTROL, VK_SHIFT, VK_LSHIFT});
  KeyWhereTheFocusIs(static_cast<WPARAM>(letter));
}

// Takes ASCII text, as each byte is posted as one character. The focus is asked for anew at each
// one.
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
  // In a client area of 15 by 21, x is 7, and y is 5 for btNext or 15 for btPrev, well inside the
  // upper or lower half.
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
  // The request carries no coordinates, so the mouse move has to come before it. Zeroed, lpszText
  // stays null when the window supplies no text, and the result is "".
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
  // With 5 columns, column 4 of row 1 is part 1 * 5 + 4 + 1 = 10; the headings' row takes parts 1
  // to 5.
  part.lVal = row * grid.ColCount() + col + 1;
  long left = 0, top = 0, width = 0, height = 0;
  cells->accLocation(&left, &top, &width, &height, part);
  cells->Release();
  // accLocation answers in screen coordinates. Only the corner needs converting, as a width is the
  // same in both systems.
  POINT start{left, top};
  ::ScreenToClient(table, &start);
  return {static_cast<int>(start.x), static_cast<int>(start.x + width)};
}

int CellAreaRight(TStringGrid& grid) {
  RECT client{};
  ::GetClientRect(HandleOf(grid), &client);
  // The client area leaves out the scroll bars and starts at 0, so its right edge is where a
  // vertical bar begins.
  return static_cast<int>(client.right);
}

// Windows shows a window's scroll bar exactly while its style has the bar's bit.
bool ShowsHorizontalScrollBar(TStringGrid& grid) {
  return (::GetWindowLongPtrW(HandleOf(grid), GWL_STYLE) & WS_HSCROLL) != 0;
}

void ResizeClient(TForm& form, int width, int height) {
  // SetBounds gets the outer size, so the frame is added to the client size asked for; the
  // position stays.
  form.SetBounds(form.Left(), form.Top(), width + TForm::kFrameWidth, height + TForm::kFrameHeight);
  Application->ProcessMessages();
}

namespace {

// The menu's items as it shows them (the text before the short cut's tab), and then the keys
// that choose one or close it, from a timer that runs inside the menu's own loop.
std::function<void()> pendingMenuAnswer;

void CALLBACK AnswerMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND menuWindow = ::FindWindowW(L"#32768", nullptr);
  if (!menuWindow || !::IsWindowVisible(menuWindow)) return;  // not up yet: the next tick
  ::KillTimer(nullptr, timer);
  // Emptied before it is called, so one menu is answered once.
  if (pendingMenuAnswer) std::exchange(pendingMenuAnswer, nullptr)();
}

std::vector<std::string> MenuItems(HWND menuWindow) {
  std::vector<std::string> items;
  // A null menu handle skips the loop and gives an empty list.
  auto* menu = reinterpret_cast<HMENU>(::SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
  for (int k = 0; menu && k < ::GetMenuItemCount(menu); ++k) {
    wchar_t text[256] = {};
    ::GetMenuStringW(menu, static_cast<UINT>(k), text, 256, MF_BYPOSITION);
    const std::string item = Utf8FromWide(text);
    // "Copy\tCtrl+C" becomes "Copy"; without a tab find gives npos and the whole text stays.
    items.push_back(item.substr(0, item.find('\t')));
  }
  return items;
}

void PostKey(HWND window, WPARAM key, UINT down = WM_KEYDOWN, UINT up = WM_KEYUP) {
  ::PostMessageW(window, down, key, 1);
  ::PostMessageW(window, up, key, 1 | (1u << 30) | (1u << 31));
}

// The pixels of a packed bitmap of 32 bits a pixel behind its header, or none.
PixelBuffer PackedPixels(UINT format) {
  // The clipboard must be open. The handle stays the clipboard's property, so it is unlocked but
  // not freed.
  PixelBuffer pixels;
  HANDLE data = ::GetClipboardData(format);
  const auto* header = data ? static_cast<const BITMAPINFOHEADER*>(::GlobalLock(data)) : nullptr;
  if (!header) return pixels;
  if (header->biBitCount == 32 && header->biCompression == BI_RGB && header->biHeight > 0) {
    // biSize is the header's own length, so the same step reaches the pixels behind a
    // BITMAPINFOHEADER or the longer V5 header.
    const auto* rows = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(header) +
                                                         header->biSize);
    pixels = PixelBuffer(header->biWidth, header->biHeight);
    // A positive height means the bottom row comes first: in 401 rows, y = 0 reads stored row 400.
    // The top byte is set to 0xFF because BI_RGB gives it no meaning, and it would otherwise spoil
    // comparisons.
    for (int y = 0; y < header->biHeight; ++y)
      for (int x = 0; x < header->biWidth; ++x)
        pixels.Set(x, y, 0xFF000000u | rows[(header->biHeight - 1 - y) * header->biWidth + x]);
  }
  ::GlobalUnlock(data);
  return pixels;
}

}  // namespace

std::vector<std::string> ContextMenu(MenuAsk ask, TControl& control, int x, int y,
                                     const std::string& choose) {
  std::vector<std::string> items;
  // Holds a reference to the local list, so it must be cleared before this function returns.
  pendingMenuAnswer = [&items, choose] {
    HWND menuWindow = ::FindWindowW(L"#32768", nullptr);
    items = MenuItems(menuWindow);
    // The number of Down presses: the first goes to the first item, so item k takes k + 1. Zero,
    // for an empty or unknown text, closes the menu with Esc.
    size_t steps = 0;
    for (size_t k = 0; k < items.size(); ++k)
      if (!choose.empty() && items[k] == choose) steps = k + 1;
    for (size_t k = 0; k < steps; ++k) PostKey(menuWindow, VK_DOWN);
    PostKey(menuWindow, steps ? VK_RETURN : VK_ESCAPE);
  };
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, AnswerMenu);
  switch (ask) {
    case MenuAsk::kRightClick: {
      HWND window = HandleOf(control);
      ::PostMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
      ::PostMessageW(window, WM_RBUTTONUP, 0, MAKELPARAM(x, y));
      break;
    }
    case MenuAsk::kMenuKey:
      PostKey(::GetFocus(), VK_APPS);
      break;
    case MenuAsk::kShiftF10: {
      const HeldKeys shift({VK_SHIFT, VK_LSHIFT});
      PostKey(::GetFocus(), VK_F10, WM_SYSKEYDOWN, WM_SYSKEYUP);
      // Handled inside the braces, while Shift is still held.
      Application->ProcessMessages();
      break;
    }
  }
  Application->ProcessMessages();
  ::KillTimer(nullptr, timer);
  pendingMenuAnswer = nullptr;
  return items;
}

// As programs that paste pictures read it: the same pixels as CF_DIB and as CF_DIBV5.
PixelBuffer ClipboardPicture() {
  if (!::OpenClipboard(nullptr)) return {};
  // Two different pictures give an empty result, so a caller's comparison with the real picture
  // fails.
  const PixelBuffer dib = PackedPixels(CF_DIB), v5 = PackedPixels(CF_DIBV5);
  ::CloseClipboard();
  return dib == v5 ? dib : PixelBuffer();
}

// The shell's drop: a DROPFILES block of wide names, each ending in a NUL, then one more.
void DropFiles(TForm& form, const std::vector<std::string>& files) {
  std::wstring names;
  // {"a", "b"} becomes a, NUL, b, NUL, and the line below adds the closing NUL: five characters.
  for (const std::string& file : files) names += WideFromUtf8(file) + L'\0';
  names += L'\0';
  // Not freed here: by the WM_DROPFILES convention the receiver does that, with DragFinish.
  HGLOBAL data = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
  auto* drop = static_cast<DROPFILES*>(::GlobalLock(data));
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = {form.ClientWidth() / 2, form.ClientHeight() / 2};
  drop->fNC = FALSE;
  drop->fWide = TRUE;
  std::memcpy(reinterpret_cast<uint8_t*>(drop) + sizeof(DROPFILES), names.data(),
              names.size() * sizeof(wchar_t));
  ::GlobalUnlock(data);
  ::SendMessageW(HandleOf(form), WM_DROPFILES, reinterpret_cast<WPARAM>(data), 0);
  Application->ProcessMessages();
}

namespace {

// A box being met: each step runs from a timer in the box's own loop, and posts its keys to
// that loop, as the keyboard does.
struct BoxVisit {
  BoxMet met;
  WPARAM closeKey = VK_RETURN;
  LPARAM closeFlags = 1;
  HWND box = nullptr;
  std::unique_ptr<HeldKeys> control;
  UINT_PTR fallback = 0;
  bool closedOtherwise = false;
};

BoxVisit& Visit() {
  // Static because a timer callback is handed no pointer of the caller's.
  static BoxVisit visit;
  return visit;
}

void CloseUnlessClosed(HWND, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(nullptr, id);
  Visit().fallback = 0;
  // The box is gone, so the key closed it and closedOtherwise stays false.
  if (!::IsWindow(Visit().box)) return;
  Visit().closedOtherwise = true;
  ::PostMessageW(Visit().box, WM_CLOSE, 0, 0);
}

void ReadCopyAndClose(HWND, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(nullptr, id);
  BoxVisit& visit = Visit();
  visit.control.reset();
  visit.met.copied = ClipboardText();
  // Looked at before the closing key is posted, so it tells whether Ctrl+C alone left the box up.
  visit.met.upAfterCopy = ::IsWindowVisible(visit.box);
  ::PostMessageW(::GetFocus(), WM_KEYDOWN, visit.closeKey, visit.closeFlags);
  visit.fallback = ::SetTimer(nullptr, 0, 500, CloseUnlessClosed);
}

void CopyWithCtrlC(HWND, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(nullptr, id);
  BoxVisit& visit = Visit();
  visit.box = ::FindWindowW(L"RedblueBox", nullptr);
  // No further timer is set, and met.shown stays false.
  if (!visit.box) return;
  visit.met.shown = true;
  visit.met.title = Utf8FromWide(WindowText(visit.box));
  // Emptied so that an older text cannot pass for what the box copied.
  SetClipboardText("");
  // Ctrl held while the box reads its C, let go before the key that closes it.
  visit.control = std::make_unique<HeldKeys>(std::vector<int>{VK_CONTROL, VK_LCONTROL});
  ::PostMessageW(::GetFocus(), WM_KEYDOWN, 'C', 1);
  ::SetTimer(nullptr, 0, 50, ReadCopyAndClose);
}

}  // namespace

BoxMet MeetBox(const std::function<void()>& show, Key closeWith) {
  BoxVisit& visit = Visit();
  visit = BoxVisit{};
  visit.closeKey = closeWith == Key::kEscape ? VK_ESCAPE : VK_RETURN;
  visit.closeFlags = closeWith == Key::kKeypadEnter ? 1 | (1 << 24) : 1;
  ::SetTimer(nullptr, 0, 50, CopyWithCtrlC);
  // Blocks until the box closes; the timers do their work meanwhile.
  show();
  // A box closed by its key leaves this timer pending, and it would fire during a later visit.
  if (visit.fallback) ::KillTimer(nullptr, visit.fallback);
  visit.control.reset();
  visit.met.closedByKey = visit.met.shown && !visit.closedOtherwise;
  return visit.met;
}

}  // namespace driver
