/*
 * Keeps a button's caption in step with its peer and runs presses through RunHandler; without an
 * OnClick, a press does nothing.
 */
#include "platform/widgets/TButton.h"

#include "platform/widgets/RunHandler.h"
#include "platform/widgets/peers/ButtonPeer.h"

TButton::TButton(TWinControl* parent)
    : TControl(parent, true), peer_(AdoptPeer(ButtonPeer::Make(*this, parent))) {}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  peer_.SetCaption(caption);
}

void TButton::Click() {
  RunHandler([this] {
    if (OnClick) OnClick(this);
  });
}
