/*
 * Looks outward through the parents for a popup menu, and keeps a parent's children in two lists,
 * one owning and one for reading, that must stay in step.
 */
#include "platform/widgets/TControl.h"

#include "platform/widgets/TPopupMenu.h"

bool TControl::DoContextPopup(std::optional<ControlPoint> at) {
  TControl* owner = this;
  while (owner && !owner->PopupMenu()) {
    // The point moves into the parent's coordinates: (5, 5) in a control at (20, 10) becomes (25,
    // 15).
    if (at) at = ControlPoint{at->x + owner->Left(), at->y + owner->Top()};
    owner = owner->Parent();
  }
  if (!owner) return false;
  const ControlPoint place = at.value_or(ControlPoint{owner->Width() / 2, owner->Height() / 2});
  owner->PopupMenu()->Popup(*owner, place.x, place.y);
  return true;
}

void TWinControl::Adopt(std::unique_ptr<TControl> control) {
  controls_.push_back(control.get());
  owned_.push_back(std::move(control));
}

// The controls go before this one's peer, last made first, as a toolkit destroys children.
TWinControl::~TWinControl() {
  while (!owned_.empty()) {
    owned_.pop_back();
    controls_.pop_back();
  }
}
