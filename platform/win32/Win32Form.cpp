/*
 * Makes the top-level window behind a form and handles the messages of form, panel and image
 * windows. The form peer's constructor registers the window classes before it creates its own
 * window, so panels, images and grids placed on a form find their classes ready. Form and panel
 * procedures first offer each message to ForwardChildNotification, which hands a control's
 * notification to that control's peer. Painting code climbs from a window to its root, finds the
 * form peer through the window property set by Attach, and fills with that peer's brush, so a
 * colour change reaches panels and images too.
 */
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/controls/ScreenScale.h"
#include "platform/core/text/Utf8.h"
#include "platform/widgets/TForm.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/peers/FormPeer.h"
#include "platform/win32/Win32Peers.h"
// windows.h first.
#include <shellapi.h>

namespace {

// A brush of one colour, deleted with its owner.
class SolidBrush {
 public:
  SolidBrush() = default;
  explicit SolidBrush(COLORREF colour) : brush_(::CreateSolidBrush(colour)) {}
  ~SolidBrush() {
    if (brush_) ::DeleteObject(brush_);
  }
  // Two copies would hold the same handle and delete it twice.
  SolidBrush(const SolidBrush&) = delete;
  SolidBrush& operator=(const SolidBrush&) = delete;
  HBRUSH Get() const { return brush_; }

 private:
  HBRUSH brush_ = nullptr;
};

// A form's window, its colour, and the font its controls share.
class Win32FormPeer : public Win32Peer<FormPeer> {
 public:
  explicit Win32FormPeer(TForm& form);
  ~Win32FormPeer() override {
    if (font_) ::DeleteObject(font_);
  }

  void SetBounds(const ControlBox& box) override;
  AreaSize ClientSize() const override;
  void SetCaption(const std::string& caption) override {
    ::SetWindowTextW(Handle(), WideFromUtf8(caption).c_str());
  }
  void MakeSizeable() override {
    ::SetWindowLongPtrW(Handle(), GWL_STYLE, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
  }
  void SetColor(TColor color) override;
  void SetFont(const TFont& font) override;
  LayoutScale ScreenScale(const TFont& font) const override;
  ControlBox ScreenWorkArea() const override;
  void AcceptDroppedFiles(bool accept) override { ::DragAcceptFiles(Handle(), accept); }
  void Show() override;

  // What the client area, and every part of a control that shows the form, is filled with.
  HBRUSH Background() const { return colour_ ? colour_->Get() : ::GetSysColorBrush(COLOR_BTNFACE); }
  // The form's own colour, where it has one (else the desktop's button face).
  std::optional<COLORREF> OwnColour() const { return ownColour_; }

 private:
  // Null until SetFont succeeds. Controls only borrow the handle, since WM_SETFONT passes no
  // ownership.
  HFONT font_ = nullptr;
  // Set and cleared together with ownColour_: SetColor fills both for a colour of the form's own
  // and empties both for a system colour.
  std::unique_ptr<SolidBrush> colour_;
  std::optional<COLORREF> ownColour_;
};

// Works for a window at any depth, because GA_ROOT follows the parents up to the top-level window.
// The result is null for a null handle, and for a root that has no peer or whose peer is not a
// form's.
Win32FormPeer* FormPeerOf(HWND hwnd) {
  HWND root = hwnd ? ::GetAncestor(hwnd, GA_ROOT) : nullptr;
  return dynamic_cast<Win32FormPeer*>(Win32Window::Of(root));
}

// Meant for the form's own handle: the cast is unchecked, so a child control's handle must not be
// passed. Until Attach has run there is no peer, and the result is null.
TForm* FormOf(HWND hwnd) {
  Win32Window* peer = Win32Window::Of(hwnd);
  return peer ? static_cast<TForm*>(&peer->Control()) : nullptr;
}

// The brush is borrowed, either from the form peer or from the system, so callers must not delete
// it.
HBRUSH FormBackground(HWND hwnd) {
  const Win32FormPeer* form = FormPeerOf(hwnd);
  return form ? form->Background() : ::GetSysColorBrush(COLOR_BTNFACE);
}

// Fills the client area with the form's colour.
void EraseWithFormColour(HWND hwnd, HDC dc) {
  RECT rect{};
  ::GetClientRect(hwnd, &rect);
  ::FillRect(dc, &rect, FormBackground(hwnd));
}

// WM_CONTEXTMENU on a control's window: at the pointer, or from the keyboard (-1, -1). A
// window's default handling passes it on to its parent.
bool AnswerContextMenu(HWND hwnd, LPARAM lParam) {
  Win32Window* peer = Win32Window::Of(hwnd);
  if (!peer) return false;
  std::optional<ControlPoint> at;
  // Only both coordinates at -1 mean the keyboard. A pointer at (-1, 300), on a monitor left of
  // the primary one, is still a position and is converted to client coordinates.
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
    // Called without a buffer, DragQueryFileW gives the length without the terminating null, hence
    // the extra one. A name of 8 characters gets a buffer of 9, and the count returned by the
    // second call trims it back to 8.
    std::wstring name(::DragQueryFileW(drop, k, nullptr, 0) + 1, L'\0');
    name.resize(::DragQueryFileW(drop, k, name.data(), static_cast<UINT>(name.size())));
    files.push_back(Utf8FromWide(name));
  }
  ::DragFinish(drop);
  return files;
}

LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // This comes first so that a read-only labeled edit gets its window colours there. The STATIC
  // label beside an edit has no peer attached, so its WM_CTLCOLORSTATIC goes on to the case below.
  if (ForwardChildNotification(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_ERASEBKGND:
      EraseWithFormColour(hwnd, reinterpret_cast<HDC>(wParam));
      // Nonzero says the background is done.
      return 1;
    case WM_CTLCOLORSTATIC:
      // A label on the form shows the form's colour.
      if (const Win32FormPeer* form = FormPeerOf(hwnd); form && form->OwnColour()) {
        auto* dc = reinterpret_cast<HDC>(wParam);
        ::SetBkColor(dc, *form->OwnColour());
        // The brush fills the label's area and the background colour set above fills behind its
        // letters, so both must be the same colour or the text would stand in a box.
        return reinterpret_cast<LRESULT>(form->Background());
      }
      return ::DefWindowProcW(hwnd, message, wParam, lParam);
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
      // The window is hidden, not destroyed: default handling would destroy it here, while its
      // peer still owns it and destroys it in its own destructor.
      return 0;
    default:
      return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

void PaintFrame(HWND hwnd) {
  PAINTSTRUCT paint{};
  // BeginPaint also marks the window as painted; without it Windows would go on sending WM_PAINT.
  HDC dc = ::BeginPaint(hwnd, &paint);
  RECT rect{};
  ::GetClientRect(hwnd, &rect);
  ::FillRect(dc, &rect, FormBackground(hwnd));
  ::DrawEdge(dc, &rect, EDGE_ETCHED, BF_RECT);
  ::EndPaint(hwnd, &paint);
}

// Controls in a group box notify their direct parent, which is this panel and not the form, so the
// panel has to forward as well.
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
  ::FillRect(dc, &client, FormBackground(hwnd));
  Win32Window* peer = Win32Window::Of(hwnd);
  auto* image = peer ? static_cast<TImage*>(&peer->Control()) : nullptr;
  // Without a picture or pixels only the background is painted, and Row(0) is not asked for.
  if (image && !image->Picture().Empty() && !image->Picture().Bitmap().Pixels().Empty()) {
    const PixelBuffer& pixels = image->Picture().Bitmap().Pixels();
    const ControlBox place = image->BitmapPlace();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pixels.Width();
    // A negative height means the first row in memory is the top one; a positive one would show
    // the picture upside down.
    info.bmiHeader.biHeight = -pixels.Height();
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a row takes exactly width times 4 bytes with no padding. StretchDIBits reads
    // every row onward from Row(0), so the rows must lie one after another in memory.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::StretchDIBits(dc, place.left, place.top, place.width, place.height, 0, 0, pixels.Width(),
                    pixels.Height(), pixels.Row(0), &info, DIB_RGB_COLORS, SRCCOPY);
  }
  ::EndPaint(hwnd, &paint);
}

LRESULT CALLBACK ImageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* peer = static_cast<Win32ImagePeer*>(Win32Window::Of(hwnd));
  if (message == WM_PAINT) {
    // What the picture shows is told once it shows, not at each of a solve's drawing steps.
    if (peer) peer->TellDescriptionOnChange();
    PaintImage(hwnd);
    return 0;
  }
  // PaintImage fills the whole client area itself, so erasing first would only add flicker.
  if (message == WM_ERASEBKGND) return 1;
  if (message == WM_CONTEXTMENU && AnswerContextMenu(hwnd, lParam)) return 0;
  if (LRESULT answer = 0; message == WM_GETOBJECT && AnswerGetObject(hwnd, wParam, lParam, answer))
    return answer;
  if (peer && message == WM_MOUSEMOVE) peer->PointerAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  // The cast is made for every message, but the pointer is read only once the message is known to
  // be WM_NOTIFY, so the order of these conditions matters.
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
    // The redraw styles repaint the whole window when its size changes, as the etched frame
    // follows the client edges. Without CS_DBLCLKS a window gets no double-click messages.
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

Win32FormPeer::Win32FormPeer(TForm& form) : Win32Peer(form) {
  // Must come before CreateWindowExW, which fails for an unregistered class.
  RegisterWindowClasses();
  HWND hwnd = ::CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, L"",
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                                100, 100, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) throw std::bad_alloc();
  Attach(hwnd);
}

// The client area is the designed one whatever frame this desktop draws.
void Win32FormPeer::SetBounds(const ControlBox& box) {
  // Starts from a client area at (0, 0) and lets Windows grow it by the frame. For 400 by 300 with
  // borders of 8 and a top of 31, the rectangle becomes (-8, -31, 408, 308) and the window 416 by
  // 339. The box's left and top place the outer corner of the window, not the client area.
  RECT rect{0, 0, box.width, box.height};
  ::AdjustWindowRectEx(&rect, static_cast<DWORD>(::GetWindowLongPtrW(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
  ::MoveWindow(Handle(), box.left, box.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

AreaSize Win32FormPeer::ClientSize() const {
  RECT rect{};
  ::GetClientRect(Handle(), &rect);
  return {static_cast<int>(rect.right), static_cast<int>(rect.bottom)};
}

void Win32FormPeer::Show() {
  TForm& form = static_cast<TForm&>(Control());
  form.AlignControls();
  ::ShowWindow(Handle(), SW_SHOW);
  ::SetForegroundWindow(Handle());
  ::UpdateWindow(Handle());
  const std::vector<TControl*> stops = form.TabStops();
  HWND focus = ::GetFocus();
  // Focus already inside the form is left where it is; otherwise the first tab stop gets it.
  if (!stops.empty() && !(focus && ::IsChild(Handle(), focus)))
    ::SetFocus(HandleOf(*stops.front()));
}

// A system colour is the desktop's own button face, as the controls have it.
void Win32FormPeer::SetColor(TColor color) {
  if (IsSystemColor(color)) {
    colour_.reset();
    ownColour_.reset();
  } else {
    const uint32_t rgb = ColorToRgb(color);
    // ColorToRgb has red in the high byte, while a COLORREF has it in the low one: 0x112233
    // becomes 0x00332211.
    ownColour_ = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    colour_ = std::make_unique<SolidBrush>(*ownColour_);
  }
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

void Win32FormPeer::SetFont(const TFont& font) {
  HFONT made = ::CreateFontW(font.Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, WideFromUtf8(font.Name).c_str());
  // On failure the previous font stays in use.
  if (!made) return;
  if (font_) ::DeleteObject(font_);
  font_ = made;
  // Controls made later take the font from here in MakeChildWindow; the enumeration below reaches
  // those that exist, nested ones and edit labels included.
  SetControlFont(made);
  ::EnumChildWindows(
      Handle(),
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
  // Zero stands for a height that could not be found, here and when measuring fails.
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

// The font's size in points stays; its text height on this screen gives the proportion.
LayoutScale Win32FormPeer::ScreenScale(const TFont& font) const {
  return ScaleFromTextHeights(TextHeight(font.Name, font.Height),
                              TextHeight(font.Name, FontHeightOnScreen(font.Height, ScreenDpi())));
}

ControlBox Win32FormPeer::ScreenWorkArea() const {
  // These values remain if the system call fails.
  RECT area{0, 0, 1024, 768};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  // The area need not start at zero: with a 60 pixel taskbar on the left, (60, 0, 1920, 1080)
  // gives a width of 1860.
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

}  // namespace

std::unique_ptr<FormPeer> FormPeer::Make(TForm& form) {
  return std::make_unique<Win32FormPeer>(form);
}
