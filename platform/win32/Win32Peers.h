#pragma once

// The windows behind the controls: what the Win32 backend builds the controls of, and what its
// tests drive. Nothing outside platform/win32 and its tests includes this.
#include "platform/win32/WindowsApi.h"
// windows.h first.
#include <commctrl.h>

#include <string>

#include "platform/widgets/TControl.h"
#include "platform/widgets/peers/ImagePeer.h"
#include "platform/win32/Win32Accessibility.h"

// A control's window, destroyed with its peer. Every control's window carries it in a window
// property of its own, so that notifications find it; other windows of the program (a box) and
// the standard controls' own data are not mistaken for one.
class Win32Window {
 public:
  explicit Win32Window(TControl& control) : control_(control) {}
  virtual ~Win32Window();
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  HWND Handle() const { return hwnd_; }
  TControl& Control() const { return control_; }
  // Takes the window made for this control and fastens the peer to it.
  void Attach(HWND hwnd);
  // A notification from the window to its parent (WM_COMMAND's code, or WM_NOTIFY's header).
  virtual void Command(int /*code*/) {}
  virtual LRESULT Notify(NMHDR* /*header*/) { return 0; }

  static Win32Window* Of(HWND hwnd);

 private:
  TControl& control_;
  HWND hwnd_ = nullptr;
};

// A window's place in its parent's client area (on the screen, for a top-level window).
ControlBox PlaceInParent(HWND hwnd);

// What every peer does the same way for its window.
template <class Interface>
class Win32Peer : public Interface, public Win32Window {
 public:
  using Win32Window::Win32Window;
  void SetBounds(const ControlBox& box) override {
    ::MoveWindow(Handle(), box.left, box.top, box.width, box.height, TRUE);
  }
  ControlBox Bounds() const override { return PlaceInParent(Handle()); }
  void SetFocus() override { ::SetFocus(Handle()); }
  void SetTabStop(bool stop) override {
    const LONG_PTR style = ::GetWindowLongPtrW(Handle(), GWL_STYLE);
    ::SetWindowLongPtrW(Handle(), GWL_STYLE, stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  }
};

// The window that children of `parent` are made in (none: a top-level window).
HWND ParentHandle(TWinControl* parent);
HWND HandleOf(const TControl& control);

// The module's window classes, registered once: forms, panels, images and grids.
inline constexpr const wchar_t* kFormClass = L"RedblueForm";
inline constexpr const wchar_t* kPanelClass = L"RedbluePanel";
inline constexpr const wchar_t* kImageClass = L"RedblueImage";
inline constexpr const wchar_t* kGridClass = L"RedblueGrid";
void RegisterWindowClasses();

// A child window of a standard or of our own class, made for `peer`.
HWND MakeChildWindow(Win32Window& peer, const wchar_t* className, DWORD style, DWORD exStyle,
                     TWinControl* parent, const std::wstring& text = L"");

// What our own classes' window procedures do with the notifications of their children.
bool ForwardChildNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// A tooltip over the whole of the `tool` window, which gives its text when asked
// (TTN_GETDISPINFOW); nullptr where none can be made (the window works without).
HWND MakeCallbackTooltip(HWND tool);

// The image's peer: the tooltip that its picture's hints show in, and what a screen reader is
// told of it: a picture with a name and a description.
class Win32ImagePeer : public Win32Peer<ImagePeer>, public AccessibleParts {
 public:
  using Win32Peer::Win32Peer;
  void Invalidate() override { ::InvalidateRect(Handle(), nullptr, FALSE); }
  long Role() const override { return ROLE_SYSTEM_GRAPHIC; }
  std::wstring Name() const override;
  std::wstring Description() const override;
  // At each paint: a description other than the one told is told.
  void TellDescriptionOnChange();
  void MakeTooltip() { tooltip_ = MakeCallbackTooltip(Handle()); }
  // The pointer at (x, y): a hint other than the one shown takes the tooltip down, so that
  // the next one asks for the new text.
  void PointerAt(int x, int y);
  const wchar_t* TipText() const { return hint_.c_str(); }

 private:
  HWND tooltip_ = nullptr;
  std::wstring hint_;
  std::wstring toldDescription_;
};

// A window's title or text.
std::wstring WindowText(HWND hwnd);

// The screen's dots per inch, as this program (which says it is DPI-aware) sees them.
int ScreenDpi();

// The font every control of a form uses, made from the form's font.
HFONT ControlFont();
void SetControlFont(HFONT font);
