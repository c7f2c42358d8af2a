/*
 * Passes place, size and focus on to the control's peer, finds the menu for a context click by
 * walking out through the parents, and lets a container own its controls.
 */
#include "platform/widgets/TControl.h"

#include <algorithm>

#include "platform/widgets/TPopupMenu.h"

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  // A negative width or height becomes 0.
  peer_->SetBounds({left, top, std::max(0, width), std::max(0, height)});
  BoundsChanged();
}

int TControl::Left() const {
  return peer_->Bounds().left;
}

int TControl::Top() const {
  return peer_->Bounds().top;
}

int TControl::Width() const {
  return peer_->Bounds().width;
}

int TControl::Height() const {
  return peer_->Bounds().height;
}

void TControl::SetFocus() {
  peer_->SetFocus();
}

void TControl::SetTabStop(bool stop) {
  tabStop_ = stop;
  peer_->SetTabStop(stop);
}

bool TControl::DoContextPopup(std::optional<ControlPoint> at) {
  TControl* owner = this;
  while (owner && !owner->PopupMenu()) {
    // Into the parent's coordinates: (3, 4) in a control at (10, 20) becomes (13, 24).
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
  // Both lists are filled together in Adopt, so their last entries are the same control.
  while (!owned_.empty()) {
    owned_.pop_back();
    controls_.pop_back();
  }
}
