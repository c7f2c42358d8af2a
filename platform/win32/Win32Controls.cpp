#include <algorithm>
#include <cstdint>

#include "platform/core/text/Utf8.h"
#include "platform/widgets/TButton.h"
#include "platform/widgets/TGroupBox.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/TLabeledEdit.h"
#include "platform/widgets/TUpDown.h"
#include "platform/widgets/peers/ButtonPeer.h"
#include "platform/widgets/peers/EditPeer.h"
#include "platform/widgets/peers/GroupBoxPeer.h"
#include "platform/widgets/peers/UpDownPeer.h"
#include "platform/win32/Win32Peers.h"

namespace {

HFONT controlFont = nullptr;
constexpr const wchar_t* kPeerProperty = L"RedbluePeer";

LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

}  // namespace

std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(::GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

HWND MakeCallbackTooltip(HWND tool) {
  HWND tooltip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, tool, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
  if (!tooltip) return nullptr;
  TOOLINFOW info{};
  info.cbSize = sizeof info;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = tool;
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = LPSTR_TEXTCALLBACKW;
  ::SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  // A long text wraps within half the screen.
  ::SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, ::GetSystemMetrics(SM_CXSCREEN) / 2);
  return tooltip;
}

int ScreenDpi() {
  HDC dc = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
  ::ReleaseDC(nullptr, dc);
  return dpi;
}

HFONT ControlFont() {
  return controlFont;
}

void SetControlFont(HFONT font) {
  controlFont = font;
}

Win32Window::~Win32Window() {
  if (hwnd_ && ::IsWindow(hwnd_)) {
    ::RemovePropW(hwnd_, kPeerProperty);
    SetAccessibleParts(hwnd_, nullptr);
    ::DestroyWindow(hwnd_);
  }
}

void Win32Window::Attach(HWND hwnd) {
  hwnd_ = hwnd;
  ::SetPropW(hwnd, kPeerProperty, this);
}

Win32Window* Win32Window::Of(HWND hwnd) {
  return hwnd ? static_cast<Win32Window*>(::GetPropW(hwnd, kPeerProperty)) : nullptr;
}

ControlBox PlaceInParent(HWND hwnd) {
  RECT rect{};
  ::GetWindowRect(hwnd, &rect);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

HWND HandleOf(const TControl& control) {
  return dynamic_cast<const Win32Window&>(control.Peer()).Handle();
}

HWND ParentHandle(TWinControl* parent) {
  return parent ? HandleOf(*parent) : nullptr;
}

HWND MakeChildWindow(Win32Window& peer, const wchar_t* className, DWORD style, DWORD exStyle,
                     TWinControl* parent, const std::wstring& text) {
  HWND hwnd =
      ::CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                        ParentHandle(parent), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) throw std::bad_alloc();
  peer.Attach(hwnd);
  if (controlFont) ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), FALSE);
  return hwnd;
}

bool ForwardChildNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND && lParam != 0) {
    if (Win32Window* peer = Win32Window::Of(reinterpret_cast<HWND>(lParam))) {
      peer->Command(HIWORD(wParam));
      result = 0;
      return true;
    }
  } else if (message == WM_NOTIFY) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (Win32Window* peer = Win32Window::Of(header->hwndFrom)) {
      result = peer->Notify(header);
      return true;
    }
  } else if (message == WM_CTLCOLORSTATIC) {
    // A read-only edit box (N, which takes its steps from the arrows) looks as enabled as it
    // is, not greyed as Windows draws read-only boxes.
    Win32Window* peer = Win32Window::Of(reinterpret_cast<HWND>(lParam));
    if (peer && dynamic_cast<TLabeledEdit*>(&peer->Control())) {
      auto* dc = reinterpret_cast<HDC>(wParam);
      ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
      ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
      result = reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_WINDOW));
      return true;
    }
  }
  return false;
}

// The group box: a panel of our own class that draws an etched frame and passes its children's
// notifications on to them.

namespace {

class Win32GroupBoxPeer : public Win32Peer<GroupBoxPeer> {
 public:
  using Win32Peer::Win32Peer;
  void SetCaption(const std::string& caption) override {
    ::SetWindowTextW(Handle(), WideFromUtf8(caption).c_str());
  }
};

}  // namespace

std::unique_ptr<GroupBoxPeer> GroupBoxPeer::Make(TGroupBox& box, TWinControl* parent) {
  auto peer = std::make_unique<Win32GroupBoxPeer>(box);
  MakeChildWindow(*peer, kPanelClass, WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, parent);
  return peer;
}

// The image: our own class, which paints the bitmap's pixels.

void Win32ImagePeer::PointerAt(int x, int y) {
  const std::wstring hint = WideFromUtf8(static_cast<TImage&>(Control()).HintAt(x, y));
  if (hint == hint_) return;
  hint_ = hint;
  if (tooltip_) ::SendMessageW(tooltip_, TTM_POP, 0, 0);
}

std::wstring Win32ImagePeer::Name() const {
  return WideFromUtf8(static_cast<TImage&>(Control()).AccessibleName());
}

std::wstring Win32ImagePeer::Description() const {
  return WideFromUtf8(static_cast<TImage&>(Control()).Description());
}

void Win32ImagePeer::TellDescriptionOnChange() {
  std::wstring description = Description();
  if (description == toldDescription_) return;
  toldDescription_ = std::move(description);
  TellDescriptionChanged(Handle());
}

std::unique_ptr<ImagePeer> ImagePeer::Make(TImage& image, TWinControl* parent) {
  auto peer = std::make_unique<Win32ImagePeer>(image);
  MakeChildWindow(*peer, kImageClass, WS_CLIPSIBLINGS, 0, parent);
  SetAccessibleParts(peer->Handle(), peer.get());
  peer->MakeTooltip();
  return peer;
}

// The button.

namespace {

class Win32ButtonPeer : public Win32Peer<ButtonPeer> {
 public:
  using Win32Peer::Win32Peer;
  void Command(int code) override {
    if (code == BN_CLICKED) static_cast<TButton&>(Control()).Click();
  }
  void SetCaption(const std::string& caption) override {
    ::SetWindowTextW(Handle(), WideFromUtf8(caption).c_str());
  }
};

}  // namespace

std::unique_ptr<ButtonPeer> ButtonPeer::Make(TButton& button, TWinControl* parent) {
  auto peer = std::make_unique<Win32ButtonPeer>(button);
  HWND hwnd = MakeChildWindow(*peer, L"BUTTON", BS_PUSHBUTTON, 0, parent);
  ::SetWindowSubclass(hwnd, SubclassProc, 0, 0);
  return peer;
}

// The labeled edit: an EDIT, and a STATIC beside it for the label.

namespace {

class Win32EditPeer : public Win32Peer<EditPeer> {
 public:
  Win32EditPeer(TLabeledEdit& edit, TWinControl* parent) : Win32Peer(edit) {
    HWND hwnd = MakeChildWindow(*this, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent);
    ::SetWindowSubclass(hwnd, SubclassProc, 0, 0);
    label_ = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0, 0,
                               ParentHandle(parent), nullptr, ::GetModuleHandleW(nullptr), nullptr);
    if (ControlFont())
      ::SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
  }
  ~Win32EditPeer() override {
    if (label_ && ::IsWindow(label_)) ::DestroyWindow(label_);
  }

  std::string Text() const override { return Utf8FromWide(WindowText(Handle())); }
  void SetText(const std::string& text) override {
    ::SetWindowTextW(Handle(), WideFromUtf8(text).c_str());
  }
  void SetReadOnly(bool readOnly) override {
    ::SendMessageW(Handle(), EM_SETREADONLY, readOnly, 0);
  }
  void SetLabelCaption(const std::string& caption) override {
    ::SetWindowTextW(label_, WideFromUtf8(caption).c_str());
  }
  AreaSize LabelExtent() const override {
    const std::wstring caption = WindowText(label_);
    HDC dc = ::GetDC(label_);
    auto font = reinterpret_cast<HGDIOBJ>(::SendMessageW(label_, WM_GETFONT, 0, 0));
    HGDIOBJ previous = ::SelectObject(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(label_, dc);
    return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
  }
  void SetLabelBounds(const ControlBox& box) override {
    ::MoveWindow(label_, box.left, box.top, box.width, box.height, TRUE);
  }

 private:
  HWND label_ = nullptr;
};

}  // namespace

std::unique_ptr<EditPeer> EditPeer::Make(TLabeledEdit& edit, TWinControl* parent) {
  return std::make_unique<Win32EditPeer>(edit, parent);
}

// The up-down control: the common control, whose every step we take ourselves, so that the
// stepping rules are the core's.

namespace {

class Win32UpDownPeer : public Win32Peer<UpDownPeer> {
 public:
  using Win32Peer::Win32Peer;
  LRESULT Notify(NMHDR* header) override {
    if (header->code != UDN_DELTAPOS) return 0;
    const auto* change = reinterpret_cast<NMUPDOWN*>(header);
    if (change->iDelta != 0)
      static_cast<TUpDown&>(Control()).Step(change->iDelta > 0 ? btNext : btPrev);
    return TRUE;  // the control's own position never moves
  }

  // Windows' up-down control draws itself as part of an edit box that is its buddy and that it
  // aligns with: the box's sunken edge goes on round the arrows. It is given the box as its
  // buddy first and told it aligns right only then, so that it moves and resizes neither (the
  // designed places hold), and without UDS_ARROWKEYS, so that the keys stay the core's.
  void ShowAssociate(const TLabeledEdit* edit) override {
    ::SendMessageW(Handle(), UDM_SETBUDDY,
                   reinterpret_cast<WPARAM>(edit ? HandleOf(*edit) : nullptr), 0);
    const LONG_PTR style = ::GetWindowLongPtrW(Handle(), GWL_STYLE);
    ::SetWindowLongPtrW(Handle(), GWL_STYLE,
                        edit ? style | UDS_ALIGNRIGHT : style & ~UDS_ALIGNRIGHT);
    ::InvalidateRect(Handle(), nullptr, TRUE);
  }
  void ShowOrientation(bool vertical) override {
    const LONG_PTR style = ::GetWindowLongPtrW(Handle(), GWL_STYLE);
    ::SetWindowLongPtrW(Handle(), GWL_STYLE, vertical ? style & ~UDS_HORZ : style | UDS_HORZ);
  }
};

}  // namespace

std::unique_ptr<UpDownPeer> UpDownPeer::Make(TUpDown& upDown, TWinControl* parent) {
  auto peer = std::make_unique<Win32UpDownPeer>(upDown);
  HWND hwnd = MakeChildWindow(*peer, UPDOWN_CLASSW, UDS_NOTHOUSANDS, 0, parent);
  // A range wide enough that the control never stops at its own limits; one step a click and a
  // repeat, however long the arrow is held.
  ::SendMessageW(hwnd, UDM_SETRANGE32, static_cast<WPARAM>(-1000000), 1000000);
  ::SendMessageW(hwnd, UDM_SETPOS32, 0, 0);
  UDACCEL accel{0, 1};
  ::SendMessageW(hwnd, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
  return peer;
}

namespace {

// Keys that the standard controls leave to us: Enter on a focused button presses it once a key
// press; Up and Down in an edit box go to the up-down control that takes it as its partner.
LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
  Win32Window* peer = Win32Window::Of(hwnd);
  if (peer && message == WM_GETDLGCODE && wParam == VK_RETURN &&
      dynamic_cast<TButton*>(&peer->Control()))
    return DLGC_WANTALLKEYS | ::DefSubclassProc(hwnd, message, wParam, lParam);
  if (peer && message == WM_KEYDOWN) {
    const bool repeat = (lParam & (1 << 30)) != 0;
    if (auto* button = dynamic_cast<TButton*>(&peer->Control()); button && wParam == VK_RETURN) {
      if (!repeat) button->Click();
      return 0;
    }
    if (auto* edit = dynamic_cast<TLabeledEdit*>(&peer->Control());
        edit && (wParam == VK_UP || wParam == VK_DOWN) && edit->ArrowKey(wParam == VK_UP))
      return 0;
  }
  if (message == WM_NCDESTROY) ::RemoveWindowSubclass(hwnd, SubclassProc, 0);
  return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace
