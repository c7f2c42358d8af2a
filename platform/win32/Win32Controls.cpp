#include <algorithm>
#include <cstdint>

#include "platform/core/text/Utf8.h"
#include "platform/widgets/TButton.h"
#include "platform/widgets/TGroupBox.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/TLabeledEdit.h"
#include "platform/widgets/TUpDown.h"
#include "platform/win32/Win32Peers.h"

namespace {

HFONT controlFont = nullptr;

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

ControlPeer::~ControlPeer() {
  if (hwnd_ && ::IsWindow(hwnd_)) {
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    SetAccessibleParts(hwnd_, nullptr);
    ::DestroyWindow(hwnd_);
  }
}

void ControlPeer::Attach(HWND hwnd) {
  hwnd_ = hwnd;
  ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ControlPeer* ControlPeer::Of(HWND hwnd) {
  return hwnd ? reinterpret_cast<ControlPeer*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA)) : nullptr;
}

HWND HandleOf(const TControl& control) {
  return control.Peer().Handle();
}

HWND ParentHandle(TWinControl* parent) {
  return parent ? HandleOf(*parent) : nullptr;
}

HWND MakeChildWindow(ControlPeer& peer, const wchar_t* className, DWORD style, DWORD exStyle,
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
    if (ControlPeer* peer = ControlPeer::Of(reinterpret_cast<HWND>(lParam))) {
      peer->Command(HIWORD(wParam));
      result = 0;
      return true;
    }
  } else if (message == WM_NOTIFY) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (ControlPeer* peer = ControlPeer::Of(header->hwndFrom)) {
      result = peer->Notify(header);
      return true;
    }
  } else if (message == WM_CTLCOLORSTATIC) {
    // A read-only edit box (N, which takes its steps from the arrows) looks as enabled as it
    // is, not greyed as Windows draws read-only boxes.
    ControlPeer* peer = ControlPeer::Of(reinterpret_cast<HWND>(lParam));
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

TControl::TControl(TWinControl* parent, bool tabStop) : parent_(parent), tabStop_(tabStop) {}

TControl::~TControl() = default;

void TControl::SetPeer(std::unique_ptr<ControlPeer> peer) {
  peer_ = std::move(peer);
  SetTabStop(tabStop_);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  ::MoveWindow(HandleOf(*this), left, top, std::max(0, width), std::max(0, height), TRUE);
}

namespace {

RECT PlaceInParent(HWND hwnd) {
  RECT rect{};
  ::GetWindowRect(hwnd, &rect);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace

int TControl::Left() const {
  return PlaceInParent(HandleOf(*this)).left;
}

int TControl::Top() const {
  return PlaceInParent(HandleOf(*this)).top;
}

int TControl::Width() const {
  RECT rect{};
  ::GetWindowRect(HandleOf(*this), &rect);
  return rect.right - rect.left;
}

int TControl::Height() const {
  RECT rect{};
  ::GetWindowRect(HandleOf(*this), &rect);
  return rect.bottom - rect.top;
}

void TControl::SetFocus() {
  ::SetFocus(HandleOf(*this));
}

void TControl::SetTabStop(bool stop) {
  tabStop_ = stop;
  HWND hwnd = HandleOf(*this);
  const LONG_PTR style = ::GetWindowLongPtrW(hwnd, GWL_STYLE);
  ::SetWindowLongPtrW(hwnd, GWL_STYLE, stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
}

// The group box: a panel of our own class that draws an etched frame and passes its children's
// notifications on to them.

TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent, false) {
  auto peer = std::make_unique<ControlPeer>(*this);
  MakeChildWindow(*peer, kPanelClass, WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, parent);
  SetPeer(std::move(peer));
}

void TGroupBox::SetCaption(const std::string& caption) {
  ::SetWindowTextW(HandleOf(*this), WideFromUtf8(caption).c_str());
}

// The image: our own class, which paints the bitmap's pixels.

void ImagePeer::PointerAt(int x, int y) {
  const std::wstring hint = WideFromUtf8(static_cast<TImage&>(Control()).HintAt(x, y));
  if (hint == hint_) return;
  hint_ = hint;
  if (tooltip_) ::SendMessageW(tooltip_, TTM_POP, 0, 0);
}

std::wstring ImagePeer::Name() const {
  return WideFromUtf8(static_cast<TImage&>(Control()).AccessibleName());
}

std::wstring ImagePeer::Description() const {
  return WideFromUtf8(static_cast<TImage&>(Control()).Description());
}

void ImagePeer::TellDescriptionOnChange() {
  std::wstring description = Description();
  if (description == toldDescription_) return;
  toldDescription_ = std::move(description);
  TellDescriptionChanged(Handle());
}

TImage::TImage(TWinControl* parent) : TControl(parent, false) {
  auto peer = std::make_unique<ImagePeer>(*this);
  MakeChildWindow(*peer, kImageClass, WS_CLIPSIBLINGS, 0, parent);
  SetAccessibleParts(peer->Handle(), peer.get());
  peer->MakeTooltip();
  SetPeer(std::move(peer));
  picture_.SetOnChange([this] { Invalidate(); });
}

void TImage::Invalidate() {
  ::InvalidateRect(HandleOf(*this), nullptr, FALSE);
}

// The button.

namespace {

class ButtonPeer : public ControlPeer {
 public:
  using ControlPeer::ControlPeer;
  void Command(int code) override {
    if (code == BN_CLICKED) static_cast<TButton&>(Control()).Click();
  }
};

}  // namespace

TButton::TButton(TWinControl* parent) : TControl(parent, true) {
  auto peer = std::make_unique<ButtonPeer>(*this);
  HWND hwnd = MakeChildWindow(*peer, L"BUTTON", BS_PUSHBUTTON, 0, parent);
  ::SetWindowSubclass(hwnd, SubclassProc, 0, 0);
  SetPeer(std::move(peer));
}

void TButton::SetCaption(const std::string& caption) {
  ::SetWindowTextW(HandleOf(*this), WideFromUtf8(caption).c_str());
}

std::string TButton::Caption() const {
  return Utf8FromWide(WindowText(HandleOf(*this)));
}

// The labeled edit: an EDIT, and a STATIC beside it for the label.

namespace {

class EditPeer : public ControlPeer {
 public:
  using ControlPeer::ControlPeer;
  ~EditPeer() override {
    if (label_ && ::IsWindow(label_)) ::DestroyWindow(label_);
  }
  HWND label_ = nullptr;
};

}  // namespace

TLabeledEdit::TLabeledEdit(TWinControl* parent) : TControl(parent, true) {
  auto peer = std::make_unique<EditPeer>(*this);
  HWND hwnd = MakeChildWindow(*peer, L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent);
  ::SetWindowSubclass(hwnd, SubclassProc, 0, 0);
  peer->label_ =
      ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0, 0,
                        ParentHandle(parent), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  if (ControlFont())
    ::SendMessageW(peer->label_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
  SetPeer(std::move(peer));
}

TLabeledEdit::~TLabeledEdit() = default;

std::string TLabeledEdit::Text() const {
  return Utf8FromWide(WindowText(HandleOf(*this)));
}

void TLabeledEdit::SetText(const std::string& text) {
  ::SetWindowTextW(HandleOf(*this), WideFromUtf8(text).c_str());
}

void TLabeledEdit::SetReadOnly(bool readOnly) {
  ::SendMessageW(HandleOf(*this), EM_SETREADONLY, readOnly, 0);
}

void TLabeledEdit::PlaceLabel() {
  auto& peer = static_cast<EditPeer&>(Peer());
  const std::wstring caption = WideFromUtf8(label_.Caption());
  ::SetWindowTextW(peer.label_, caption.c_str());
  HDC dc = ::GetDC(peer.label_);
  auto font = reinterpret_cast<HGDIOBJ>(::SendMessageW(peer.label_, WM_GETFONT, 0, 0));
  HGDIOBJ previous = ::SelectObject(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
  SIZE size{};
  ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  ::SelectObject(dc, previous);
  ::ReleaseDC(peer.label_, dc);
  const int height = metrics.tmHeight;
  ::MoveWindow(peer.label_, Left(), Top() - height - labelSpacing_, size.cx, height, TRUE);
}

// The up-down control: the common control, whose every step we take ourselves, so that the
// stepping rules are the core's.

namespace {

class UpDownPeer : public ControlPeer {
 public:
  using ControlPeer::ControlPeer;
  LRESULT Notify(NMHDR* header) override {
    if (header->code != UDN_DELTAPOS) return 0;
    const auto* change = reinterpret_cast<NMUPDOWN*>(header);
    if (change->iDelta != 0)
      static_cast<TUpDown&>(Control()).Step(change->iDelta > 0 ? btNext : btPrev);
    return TRUE;  // the control's own position never moves
  }
};

}  // namespace

TUpDown::TUpDown(TWinControl* parent) : TControl(parent, false) {
  auto peer = std::make_unique<UpDownPeer>(*this);
  HWND hwnd = MakeChildWindow(*peer, UPDOWN_CLASSW, UDS_NOTHOUSANDS, 0, parent);
  // A range wide enough that the control never stops at its own limits; one step a click and a
  // repeat, however long the arrow is held.
  ::SendMessageW(hwnd, UDM_SETRANGE32, static_cast<WPARAM>(-1000000), 1000000);
  ::SendMessageW(hwnd, UDM_SETPOS32, 0, 0);
  UDACCEL accel{0, 1};
  ::SendMessageW(hwnd, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
  SetPeer(std::move(peer));
}

// Windows' up-down control draws itself as part of an edit box that is its buddy and that it
// aligns with: the box's sunken edge goes on round the arrows. It is given the box as its
// buddy first and told it aligns right only then, so that it moves and resizes neither (the
// designed places hold), and without UDS_ARROWKEYS, so that the keys stay the core's.
void TUpDown::ShowAssociate() {
  HWND hwnd = HandleOf(*this);
  ::SendMessageW(hwnd, UDM_SETBUDDY,
                 reinterpret_cast<WPARAM>(associate_ ? HandleOf(*associate_) : nullptr), 0);
  const LONG_PTR style = ::GetWindowLongPtrW(hwnd, GWL_STYLE);
  ::SetWindowLongPtrW(hwnd, GWL_STYLE,
                      associate_ ? style | UDS_ALIGNRIGHT : style & ~UDS_ALIGNRIGHT);
  ::InvalidateRect(hwnd, nullptr, TRUE);
}

void TUpDown::ShowOrientation() {
  HWND hwnd = HandleOf(*this);
  const LONG_PTR style = ::GetWindowLongPtrW(hwnd, GWL_STYLE);
  ::SetWindowLongPtrW(hwnd, GWL_STYLE,
                      orientation_ == udHorizontal ? style | UDS_HORZ : style & ~UDS_HORZ);
}

namespace {

// Keys that the standard controls leave to us: Enter on a focused button presses it once a key
// press; Up and Down in an edit box go to the up-down control that takes it as its partner.
LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
  ControlPeer* peer = ControlPeer::Of(hwnd);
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
        edit && (wParam == VK_UP || wParam == VK_DOWN) && edit->OnArrowKey &&
        edit->OnArrowKey(wParam == VK_UP))
      return 0;
  }
  if (message == WM_NCDESTROY) ::RemoveWindowSubclass(hwnd, SubclassProc, 0);
  return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace
