#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/controls/ScreenScale.h"
#include "platform/core/controls/ShortCut.h"
#include "platform/core/text/MessageText.h"
#include "platform/core/text/Utf8.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/TApplication.h"
#include "platform/widgets/peers/ApplicationPeer.h"
#include "platform/win32/Win32Accessibility.h"
#include "platform/win32/Win32Peers.h"
// windows.h first.
#include <commdlg.h>
#include <objbase.h>

namespace {

std::string ProgramPath() {
  std::wstring path(32768, L'\0');
  path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return Utf8FromWide(path);
}

// The window that a box belongs to: the active one of this program, or none.
HWND Owner() {
  HWND active = ::GetActiveWindow();
  return active ? ::GetAncestor(active, GA_ROOT) : nullptr;
}

RECT WorkArea() {
  RECT area{0, 0, 1024, 768};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

// The box's measures on a 96 dpi screen; the message font is the desktop's, already scaled.
constexpr int kMargin = 12, kButtonWidth = 75, kButtonHeight = 23;
// What the box's frame, button and margins take of the screen's height, and the edit box's own
// margins beside the scroll bar.
constexpr int kFrameAllowance = 120, kEditAllowance = 4;
// The message's window, which tests find by it.
constexpr int kMessageId = 100;
constexpr wchar_t kBoxClass[] = L"RedblueBox";

// A box, and what a screen reader is told of it: an alert named by its caption that tells its
// message, as a standard message box is told.
struct Box : AccessibleParts {
  Box(std::string caption, std::string message)
      : caption(std::move(caption)), message(std::move(message)) {}
  long Role() const override { return ROLE_SYSTEM_ALERT; }
  std::wstring Name() const override { return WideFromUtf8(caption); }
  std::wstring Description() const override { return WideFromUtf8(ShownMessage(message)); }

  std::string caption, message;
  bool done = false;
};

LRESULT CALLBACK BoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* box = reinterpret_cast<Box*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_GETOBJECT:
      if (LRESULT answer = 0; AnswerGetObject(hwnd, wParam, lParam, answer)) return answer;
      break;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        if (box) box->done = true;
        return 0;
      }
      break;
    case WM_CLOSE:
      if (box) box->done = true;
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterBoxClass() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = BoxProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = kBoxClass;
  // The program's icon, which a window manager and the task bar show for the box.
  wc.hIcon = ::LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
  ::RegisterClassExW(&wc);
}

HFONT BoxFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  static HFONT font = ::CreateFontIndirectW(&metrics.lfMessageFont);
  return font;
}

// The message's lines within half the work area, and the size they take.
std::wstring WrappedMessage(const std::string& message, int maxWidth, SIZE& size) {
  HDC dc = ::GetDC(nullptr);
  HGDIOBJ previous = ::SelectObject(dc, BoxFont());
  const auto width = [dc](const std::string& line) {
    const std::wstring wide = WideFromUtf8(line);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    return static_cast<int>(extent.cx);
  };
  const std::vector<std::string> lines = WrapLines(ShownMessage(message), maxWidth, width);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  std::wstring text;
  size = {0, static_cast<LONG>(metrics.tmHeight * static_cast<LONG>(lines.size()))};
  for (size_t k = 0; k < lines.size(); ++k) {
    size.cx = std::max<LONG>(size.cx, width(lines[k]));
    text += (k ? L"\r\n" : L"") + WideFromUtf8(lines[k]);
  }
  ::SelectObject(dc, previous);
  ::ReleaseDC(nullptr, dc);
  return text;
}

HWND Child(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style, int x,
           int y, int width, int height, int id) {
  HWND hwnd = ::CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, x, y,
                                width, height, parent, reinterpret_cast<HMENU>(INT_PTR{id}),
                                ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(BoxFont()), FALSE);
  return hwnd;
}

// A modal box: the owner repaints but takes no input until it closes. Enter, Escape, OK and the
// close box close it; Ctrl+C copies the caption and the message.
void ShowBox(bool error, const std::string& caption, const std::string& message) {
  RegisterBoxClass();
  const RECT area = WorkArea();
  const LayoutScale screen{ScreenDpi(), kDesignDpi};
  const int margin = ScaleLength(kMargin, screen), iconSize = ::GetSystemMetrics(SM_CXICON);
  const int buttonWidth = ScaleLength(kButtonWidth, screen);
  const int buttonHeight = ScaleLength(kButtonHeight, screen);
  SIZE textSize{};
  const std::wstring text = WrappedMessage(message, (area.right - area.left) / 2, textSize);
  // A message taller than the screen allows scrolls, in a read-only edit box with a scroll bar.
  const int maxTextHeight = std::max<int>(
      100, static_cast<int>(area.bottom - area.top) - ScaleLength(kFrameAllowance, screen));
  const bool scrolls = textSize.cy > maxTextHeight;
  const int shownWidth =
      textSize.cx + 1 + (scrolls ? ::GetSystemMetrics(SM_CXVSCROLL) + kEditAllowance : 0);
  const int shownHeight = std::min<int>(textSize.cy, maxTextHeight);
  const int iconWidth = error ? iconSize + margin : 0;
  const int textHeight = std::max(shownHeight, error ? iconSize : 0);
  const int clientWidth = std::max(margin * 2 + iconWidth + shownWidth, buttonWidth + margin * 2);
  const int clientHeight = margin * 3 + textHeight + buttonHeight;
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  RECT frame{0, 0, clientWidth, clientHeight};
  ::AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  HWND owner = Owner();
  HWND focus = ::GetFocus();
  HWND hwnd = ::CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kBoxClass,
                                WideFromUtf8(caption).c_str(), style,
                                area.left + (area.right - area.left - width) / 2,
                                area.top + (area.bottom - area.top - height) / 2, width, height,
                                owner, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) throw std::bad_alloc();
  Box box{caption, message};
  ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&box));
  SetAccessibleParts(hwnd, &box);
  if (error) {
    HWND icon = Child(hwnd, L"STATIC", L"", SS_ICON, margin, margin, iconSize, iconSize, -1);
    ::SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(::LoadIconW(nullptr, IDI_HAND)), 0);
  }
  if (scrolls) {
    HWND edit = Child(hwnd, L"EDIT", text, ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_TABSTOP,
                      margin + iconWidth, margin, shownWidth, shownHeight, kMessageId);
    ::SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  } else {
    Child(hwnd, L"STATIC", text, SS_LEFT | SS_NOPREFIX, margin + iconWidth, margin, shownWidth,
          shownHeight, kMessageId);
  }
  HWND ok =
      Child(hwnd, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, (clientWidth - buttonWidth) / 2,
            margin * 2 + textHeight, buttonWidth, buttonHeight, IDOK);
  if (owner) ::EnableWindow(owner, FALSE);
  ::ShowWindow(hwnd, SW_SHOW);
  ::SetForegroundWindow(hwnd);
  ::SetFocus(ok);
  ::NotifyWinEvent(EVENT_SYSTEM_ALERT, hwnd, OBJID_CLIENT, CHILDID_SELF);
  MSG msg{};
  while (!box.done && ::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    const bool held = (msg.lParam & (1 << 30)) != 0;
    if (msg.message == WM_KEYDOWN && msg.wParam == 'C' && ::GetKeyState(VK_CONTROL) < 0) {
      SetClipboardText(CopiedBoxText(caption, message));
      continue;
    }
    // Enter and Escape close the box wherever its focus is (a scrolling message would keep
    // them); the Enter that pressed "Ввести" may still be held: its repeats must not.
    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) {
      if (!held || msg.wParam == VK_ESCAPE) box.done = true;
      continue;
    }
    if (!::IsDialogMessageW(hwnd, &msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }
  if (msg.message == WM_QUIT) ::PostQuitMessage(static_cast<int>(msg.wParam));
  if (owner) ::EnableWindow(owner, TRUE);
  SetAccessibleParts(hwnd, nullptr);
  ::DestroyWindow(hwnd);
  if (owner) ::SetActiveWindow(owner);
  // Back where the user was, as closing a box does on the desktop.
  if (focus && ::IsWindow(focus)) ::SetFocus(focus);
}

}  // namespace

void ScreenMessageBoxes::ShowError(const std::string& caption, const std::string& text) {
  ShowBox(true, caption, text);
}

void ScreenMessageBoxes::ShowMessage(const std::string& caption, const std::string& text) {
  ShowBox(false, caption, text);
}

namespace {

bool Held(int key) {
  return ::GetKeyState(key) < 0;
}

// A form takes its menus' short cuts first, then Tab, Shift+Tab and the other dialog keys as a
// dialog does.
void Dispatch(MSG& msg) {
  HWND root = msg.hwnd ? ::GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  const Win32Window* peer = Win32Window::Of(root);
  auto* form = peer ? dynamic_cast<TForm*>(&peer->Control()) : nullptr;
  if (form && msg.message == WM_KEYDOWN &&
      form->IsShortCut(ShortCutOf(static_cast<int>(msg.wParam), Held(VK_CONTROL), Held(VK_SHIFT),
                                  Held(VK_MENU))))
    return;
  // The Menu key asks the focused window for its context menu, as Windows' default handling
  // of its release does (Wine's does not).
  if (form && msg.message == WM_KEYUP && msg.wParam == VK_APPS) {
    ::SendMessageW(msg.hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(msg.hwnd),
                   MAKELPARAM(-1, -1));
    return;
  }
  if (!form || !::IsDialogMessageW(root, &msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

}  // namespace

namespace {

// COM on the window thread, which the windows' accessible objects are handed out through.
class Win32ApplicationPeer : public ApplicationPeer {
 public:
  Win32ApplicationPeer() : com_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    RegisterWindowClasses();
  }
  ~Win32ApplicationPeer() override {
    if (com_) ::CoUninitialize();
  }
  std::string ProgramPath() const override { return ::ProgramPath(); }
  void SetTitle(const std::string&) override {}
  int Run() override {
    MSG msg{};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) Dispatch(msg);
    return static_cast<int>(msg.wParam);
  }
  void ProcessMessages() override {
    MSG msg{};
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that waits for it
        return;
      }
      Dispatch(msg);
    }
  }

 private:
  bool com_;
};

}  // namespace

std::unique_ptr<ApplicationPeer> ApplicationPeer::Make(int&, char**) {
  return std::make_unique<Win32ApplicationPeer>();
}

// The clipboard carries Windows' CR LF line ends; inside, lines end in LF.
std::string ClipboardText() {
  if (!::OpenClipboard(nullptr)) return {};
  std::string text;
  if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(::GlobalLock(data))) {
      text = Utf8FromWide(wide);
      ::GlobalUnlock(data);
    }
  }
  ::CloseClipboard();
  std::string lines;
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '\r' || k + 1 == text.size() || text[k + 1] != '\n') lines += text[k];
  }
  return lines;
}

void SetClipboardText(const std::string& text) {
  std::wstring wide;
  for (const wchar_t c : WideFromUtf8(text)) {
    if (c == L'\n') wide += L'\r';
    wide += c;
  }
  HGLOBAL data = ::GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  if (!data) return;
  if (auto* copy = static_cast<wchar_t*>(::GlobalLock(data))) {
    std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, copy);
    ::GlobalUnlock(data);
  }
  if (!::OpenClipboard(nullptr)) {
    ::GlobalFree(data);
    return;
  }
  ::EmptyClipboard();
  if (!::SetClipboardData(CF_UNICODETEXT, data)) ::GlobalFree(data);
  ::CloseClipboard();
}

namespace {

// A device-independent bitmap of the pixels, rows bottom up, behind the header `Header`.
template <class Header>
HGLOBAL PackedBitmap(const PixelBuffer& pixels, Header header) {
  const size_t rowBytes = static_cast<size_t>(pixels.Width()) * 4;
  HGLOBAL data = ::GlobalAlloc(GMEM_MOVEABLE, sizeof header + rowBytes * pixels.Height());
  if (!data) return nullptr;
  auto* bytes = static_cast<uint8_t*>(::GlobalLock(data));
  if (!bytes) {
    ::GlobalFree(data);
    return nullptr;
  }
  std::memcpy(bytes, &header, sizeof header);
  for (int y = 0; y < pixels.Height(); ++y) {
    std::memcpy(bytes + sizeof header + rowBytes * static_cast<size_t>(pixels.Height() - 1 - y),
                pixels.Row(y), rowBytes);
  }
  ::GlobalUnlock(data);
  return data;
}

void PutOnClipboard(UINT format, HGLOBAL data) {
  if (data && !::SetClipboardData(format, data)) ::GlobalFree(data);
}

}  // namespace

// As CF_DIB and CF_DIBV5, 32 bits a pixel, which programs that paste pictures read.
void SetClipboardPicture(const PixelBuffer& pixels) {
  if (pixels.Empty()) return;
  BITMAPV5HEADER v5{};
  v5.bV5Size = sizeof v5;
  v5.bV5Width = pixels.Width();
  v5.bV5Height = pixels.Height();
  v5.bV5Planes = 1;
  v5.bV5BitCount = 32;
  v5.bV5Compression = BI_RGB;
  v5.bV5CSType = 0x73524742;  // LCS_sRGB, which the headers write as a multi-character constant
  v5.bV5Intent = LCS_GM_IMAGES;
  // The older header is the first part of the V5 one, field for field.
  BITMAPINFOHEADER info{};
  std::memcpy(&info, &v5, sizeof info);
  info.biSize = sizeof info;
  if (!::OpenClipboard(nullptr)) return;
  ::EmptyClipboard();
  PutOnClipboard(CF_DIB, PackedBitmap(pixels, info));
  PutOnClipboard(CF_DIBV5, PackedBitmap(pixels, v5));
  ::CloseClipboard();
}

// The common save dialog, which adds the chosen kind's extension to a name typed without one.
std::optional<std::string> ScreenMessageBoxes::AskSaveFileName(const SaveFileQuestion& question) {
  std::wstring filter;
  for (const SaveFileQuestion::Kind& kind : question.kinds) {
    const std::wstring pattern = L"*." + WideFromUtf8(kind.extension);
    filter += WideFromUtf8(kind.name) + L" (" + pattern + L")" + L'\0' + pattern + L'\0';
  }
  filter += L'\0';
  std::wstring name = WideFromUtf8(question.fileName);
  name.resize(32768, L'\0');
  const std::wstring title = WideFromUtf8(question.title);
  const std::wstring defaultExtension =
      question.kinds.empty() ? L"" : WideFromUtf8(question.kinds.front().extension);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = Owner();
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrTitle = title.c_str();
  dialog.lpstrDefExt = defaultExtension.empty() ? nullptr : defaultExtension.c_str();
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  if (!::GetSaveFileNameW(&dialog)) return std::nullopt;
  return Utf8FromWide(name.c_str());
}
