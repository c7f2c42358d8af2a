/*
 * Hands a group box's caption straight to its GroupBoxPeer; the class keeps no copy.
 */
#include "platform/widgets/TGroupBox.h"

#include "platform/widgets/peers/GroupBoxPeer.h"

TGroupBox::TGroupBox(TWinControl* parent)
    : TWinControl(parent, false), peer_(AdoptPeer(GroupBoxPeer::Make(*this, parent))) {}

void TGroupBox::SetCaption(const std::string& caption) {
  peer_.SetCaption(caption);
}
