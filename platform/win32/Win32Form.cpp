#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/controls/ScreenScale.h"
#include "platform/core/text/Utf8.h"
#include "platform/widgets/TForm.h"
#include "platform/widgets/TImage.h"
#include "platform/win32/Win32Peers.h"
// windows.h first.
#include <shellapi.h>

namespace {

// A form's window and the font its controls share.
class FormPeer : public ControlPeer {
 public:
  using ControlPeer::ControlPeer;
  ~FormPeer() override {
    if (font_) ::DeleteObject(font_);
  }
  HFONT font_ = nullptr;
  HBRUSH background_ = ::GetSysColorBrush(COLOR_BTNFACE);
};

TForm* FormOf(HWND hwnd) {
  ControlPeer* peer = ControlPeer::Of(hwnd);
  return peer ? static_cast<TForm*>(&peer->Control()) : nullptr;
}

// WM_CONTEXTMENU on a control's window: at the pointer, or from the keyboard (-1, -1). A
// window's default handling passes it on to its parent.
bool AnswerContextMenu(HWND hwnd, LPARAM lParam) {
  ControlPeer* peer = ControlPeer::Of(hwnd);
  if (!peer) return false;
  std::optional<ControlPoint> at;
  if (GET_X_LPARAM(lParam) != -1 || GET_Y_LPARAM(lParam) != -1) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ::ScreenToClient(hwnd, &point);
    at = ControlPoint{static_cast<int>(point.x), static_cast<int>(point.y)};
  }
  return peer->Control().DoContextPopup(at);
}

std::vector<std::string> DroppedFiles(HDROP drop) {
  std::vector<std::string> files;
  const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT k = 0; k < count; ++k) {
    std::wstring name(::DragQueryFileW(drop, k, nullptr, 0) + 1, L'\0');
    name.resize(::DragQueryFileW(drop, k, name.data(), static_cast<UINT>(name.size())));
    files.push_back(Utf8FromWide(name));
  }
  ::DragFinish(drop);
  return files;
}

LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (ForwardChildNotification(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_CONTEXTMENU:
      if (!AnswerContextMenu(hwnd, lParam)) return ::DefWindowProcW(hwnd, message, wParam, lParam);
      return 0;
    case WM_DROPFILES:
      if (TForm* form = FormOf(hwnd))
        form->DropFiles(DroppedFiles(reinterpret_cast<HDROP>(wParam)));
      return 0;
    case WM_SIZE:
      if (TForm* form = FormOf(hwnd)) form->AlignControls();
      return 0;
    case WM_CLOSE:
      ::ShowWindow(hwnd, SW_HIDE);
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

void PaintFrame(HWND hwnd) {
  PAINTSTRUCT paint{};
  HDC dc = ::BeginPaint(hwnd, &paint);
  RECT rect{};
  ::GetClientRect(hwnd, &rect);
  ::FillRect(dc, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
  ::DrawEdge(dc, &rect, EDGE_ETCHED, BF_RECT);
  ::EndPaint(hwnd, &paint);
}

LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (ForwardChildNotification(message, wParam, lParam, result)) return result;
  if (message == WM_PAINT) {
    PaintFrame(hwnd);
    return 0;
  }
  return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

// The bitmap's pixels at their place, the rest in the form's colour.
void PaintImage(HWND hwnd) {
  PAINTSTRUCT paint{};
  HDC dc = ::BeginPaint(hwnd, &paint);
  RECT client{};
  ::GetClientRect(hwnd, &client);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
  ControlPeer* peer = ControlPeer::Of(hwnd);
  auto* image = peer ? static_cast<TImage*>(&peer->Control()) : nullptr;
  if (image && !image->Picture().Empty() && !image->Picture().Bitmap().Pixels().Empty()) {
    const PixelBuffer& pixels = image->Picture().Bitmap().Pixels();
    const ControlBox place = image->BitmapPlace();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.Width();
    info.bmiHeader.biHeight = -pixels.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::StretchDIBits(dc, place.left, place.top, place.width, place.height, 0, 0, pixels.Width(),
                    pixels.Height(), pixels.Row(0), &info, DIB_RGB_COLORS, SRCCOPY);
  }
  ::EndPaint(hwnd, &paint);
}

LRESULT CALLBACK ImageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* peer = static_cast<ImagePeer*>(ControlPeer::Of(hwnd));
  if (message == WM_PAINT) {
    // What the picture shows is told once it shows, not at each of a solve's drawing steps.
    if (peer) peer->TellDescriptionOnChange();
    PaintImage(hwnd);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  if (message == WM_CONTEXTMENU && AnswerContextMenu(hwnd, lParam)) return 0;
  if (LRESULT answer = 0; message == WM_GETOBJECT && AnswerGetObject(hwnd, wParam, lParam, answer))
    return answer;
  if (peer && message == WM_MOUSEMOVE) peer->PointerAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  if (auto* tip = reinterpret_cast<NMTTDISPINFOW*>(lParam);
      peer && message == WM_NOTIFY && tip->hdr.code == TTN_GETDISPINFOW) {
    tip->lpszText = const_cast<wchar_t*>(peer->TipText());
    return 0;
  }
  return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK GridWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

void RegisterWindowClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  const struct {
    const wchar_t* name;
    WNDPROC proc;
    UINT style;
  } classes[] = {
      {kFormClass, FormProc, CS_HREDRAW | CS_VREDRAW},
      {kPanelClass, PanelProc, CS_HREDRAW | CS_VREDRAW},
      {kImageClass, ImageProc, CS_HREDRAW | CS_VREDRAW},
      {kGridClass, GridWindowProc, CS_DBLCLKS},
  };
  for (const auto& c : classes) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = c.style;
    wc.lpfnWndProc = c.proc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = c.name;
    wc.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));
    ::RegisterClassExW(&wc);
  }
}

TForm::TForm() : TWinControl(nullptr, false) {
  RegisterWindowClasses();
  auto peer = std::make_unique<FormPeer>(*this);
  HWND hwnd = ::CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, L"",
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                                100, 100, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) throw std::bad_alloc();
  peer->Attach(hwnd);
  SetPeer(std::move(peer));
}

TForm::~TForm() = default;

// The client area is the designed one whatever frame this desktop draws.
void TForm::SetBounds(int left, int top, int width, int height) {
  HWND hwnd = HandleOf(*this);
  RECT rect{0, 0, std::max(0, width - kFrameWidth), std::max(0, height - kFrameHeight)};
  ::AdjustWindowRectEx(&rect, static_cast<DWORD>(::GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
  ::MoveWindow(hwnd, left, top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

int TForm::ClientWidth() const {
  RECT rect{};
  ::GetClientRect(HandleOf(*this), &rect);
  return rect.right;
}

int TForm::ClientHeight() const {
  RECT rect{};
  ::GetClientRect(HandleOf(*this), &rect);
  return rect.bottom;
}

void TForm::Show() {
  HWND window = HandleOf(*this);
  AlignControls();
  ::ShowWindow(window, SW_SHOW);
  ::SetForegroundWindow(window);
  ::UpdateWindow(window);
  const std::vector<TControl*> stops = TabStops();
  if (!stops.empty()) ::SetFocus(HandleOf(*stops.front()));
}

void TForm::AcceptDroppedFiles(bool accept) {
  ::DragAcceptFiles(HandleOf(*this), accept);
}

void TForm::SetCaption(const std::string& caption) {
  ::SetWindowTextW(HandleOf(*this), WideFromUtf8(caption).c_str());
}

std::string TForm::Caption() const {
  return Utf8FromWide(WindowText(HandleOf(*this)));
}

void TForm::SetBorderStyle(TFormBorderStyle) {
  HWND hwnd = HandleOf(*this);
  ::SetWindowLongPtrW(hwnd, GWL_STYLE, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
}

// The form keeps the desktop's button face for a system colour, as the controls do.
void TForm::SetColor(TColor) {}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  auto& peer = static_cast<FormPeer&>(Peer());
  HFONT made = ::CreateFontW(font.Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, WideFromUtf8(font.Name).c_str());
  if (!made) return;
  if (peer.font_) ::DeleteObject(peer.font_);
  peer.font_ = made;
  SetControlFont(made);
  ::EnumChildWindows(
      HandleOf(*this),
      [](HWND child, LPARAM f) {
        ::SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(f), TRUE);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(made));
}

namespace {

// The height of a line of text in a font of `height` pixels (negative: the character height).
int TextHeight(const std::string& face, int height) {
  HFONT font = ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, WideFromUtf8(face).c_str());
  if (!font) return 0;
  HDC dc = ::GetDC(nullptr);
  HGDIOBJ previous = ::SelectObject(dc, font);
  TEXTMETRICW metrics{};
  const bool measured = ::GetTextMetricsW(dc, &metrics);
  ::SelectObject(dc, previous);
  ::ReleaseDC(nullptr, dc);
  ::DeleteObject(font);
  return measured ? static_cast<int>(metrics.tmHeight) : 0;
}

}  // namespace

// The font's size in points stays; its text height on this screen gives the proportion.
LayoutScale TForm::ScreenScale() const {
  return ScaleFromTextHeights(
      TextHeight(font_.Name, font_.Height),
      TextHeight(font_.Name, FontHeightOnScreen(font_.Height, ScreenDpi())));
}

ControlBox TForm::ScreenWorkArea() const {
  RECT area{0, 0, 1024, 768};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}
