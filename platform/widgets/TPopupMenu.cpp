/*
 * Holds a menu's items and runs one when it is picked from the popup or its short cut is pressed.
 * Both ways end in TMenuItem::Click.
 */
#include "platform/widgets/TPopupMenu.h"

#include "platform/widgets/RunHandler.h"
#include "platform/widgets/peers/MenuPeer.h"

void TMenuItem::Click() {
  RunHandler([this] {
    if (OnClick) OnClick(this);
  });
}

TMenuItem* TPopupMenu::NewItem() {
  items_.push_back(std::make_unique<TMenuItem>());
  return items_.back().get();
}

std::vector<TMenuItem*> TPopupMenu::Items() const {
  std::vector<TMenuItem*> items;
  for (const auto& item : items_) items.push_back(item.get());
  return items;
}

void TPopupMenu::Popup(TControl& control, int x, int y) {
  std::vector<MenuLine> lines;
  for (const auto& item : items_)
    lines.push_back({item->Caption(), ShortCutText(item->ShortCut())});
  const int chosen = ChooseFromPopupMenu(lines, control, x, y);
  // An index outside the items, such as a negative one, runs nothing.
  if (chosen >= 0 && chosen < static_cast<int>(items_.size()))
    items_[static_cast<size_t>(chosen)]->Click();
}

bool TPopupMenu::IsShortCut(TShortCut key) {
  // A key without a letter runs nothing, even if an item's short cut equals it.
  if (!key.letter) return false;
  for (const auto& item : items_) {
    // With duplicate short cuts, the earliest item wins.
    if (item->ShortCut() == key) {
      item->Click();
      return true;
    }
  }
  return false;
}
