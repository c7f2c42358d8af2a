#include <string>

#include "platform/core/text/Utf8.h"
#include "platform/widgets/peers/MenuPeer.h"
#include "platform/win32/Win32Peers.h"

namespace {

// A menu handle, destroyed with its owner.
class PopupMenuHandle {
 public:
  PopupMenuHandle() : menu_(::CreatePopupMenu()) {}
  ~PopupMenuHandle() {
    if (menu_) ::DestroyMenu(menu_);
  }
  // A copy would destroy the same menu twice.
  PopupMenuHandle(const PopupMenuHandle&) = delete;
  PopupMenuHandle& operator=(const PopupMenuHandle&) = delete;
  HMENU Get() const { return menu_; }

 private:
  HMENU menu_;
};

}  // namespace

// Each item's command is its index + 1; the short cut is written after a tab, right aligned.
int ChooseFromPopupMenu(const std::vector<MenuLine>& lines, TControl& control, int x, int y) {
  const PopupMenuHandle menu;
  if (!menu.Get()) return -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::wstring text = WideFromUtf8(lines[i].caption);
    if (!lines[i].shortCut.empty()) text += L'\t' + WideFromUtf8(lines[i].shortCut);
    ::AppendMenuW(menu.Get(), MF_STRING, i + 1, text.c_str());
  }
  HWND window = HandleOf(control);
  POINT place{x, y};
  ::ClientToScreen(window, &place);
  HWND owner = ::GetAncestor(window, GA_ROOT);
  const int command = static_cast<int>(::TrackPopupMenuEx(
      menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, place.x, place.y, owner, nullptr));
  return command - 1;
}
