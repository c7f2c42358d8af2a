#include "platform/widgets/TControl.h"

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
