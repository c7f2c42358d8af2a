/*
 * Keeps a number within a range and shows it as text in a partner edit box. Arrow presses and the
 * box's arrow keys both end in Step, which stores and shows the new position before it runs
 * OnClick, so a handler reads the new value. The partner holds a pointer and a handler back to
 * this control, so Release has to clear both before the control goes or changes partner.
 */
#include "platform/widgets/TUpDown.h"

#include <optional>
#include <string>

#include "platform/widgets/RunHandler.h"
#include "platform/widgets/TLabeledEdit.h"
#include "platform/widgets/peers/UpDownPeer.h"

TUpDown::TUpDown(TWinControl* parent)
    : TControl(parent, false), peer_(AdoptPeer(UpDownPeer::Make(*this, parent))) {
  peer_.ShowOrientation(orientation_ == udVertical);
}

// The partner outlives it (it is made first), and must not call back into it afterwards.
TUpDown::~TUpDown() {
  Release();
}

void TUpDown::Release() {
  if (!associate_) return;
  associate_->OnArrowKey = nullptr;
  associate_->SetStepper(nullptr);
}

void TUpDown::SetAssociate(TLabeledEdit* edit) {
  Release();
  associate_ = edit;
  if (!associate_) return peer_.ShowAssociate(nullptr);
  associate_->SetStepper(this);
  associate_->OnArrowKey = [this](bool up) {
    // False leaves the key to the edit box.
    if (!arrowKeys_) return false;
    Step(up ? btNext : btPrev);
    return true;
  };
  PlaceNextToAssociate();
  peer_.ShowAssociate(associate_);
  ShowPosition();
}

void TUpDown::SetPosition(int16_t position) {
  position_ = ClampPosition(position, range_);
  ShowPosition();
}

void TUpDown::SetOrientation(TUDOrientation orientation) {
  orientation_ = orientation;
  peer_.ShowOrientation(orientation_ == udVertical);
}

void TUpDown::SetAlignButton(TUDAlignButton alignButton) {
  alignButton_ = alignButton;
  PlaceNextToAssociate();
}

void TUpDown::Step(TUDBtnType button) {
  const std::optional<int16_t> next = StepPosition(position_, button == btNext, range_);
  if (!next) return;
  position_ = *next;
  ShowPosition();
  RunHandler([this, button] {
    if (OnClick) OnClick(this, button);
  });
}

void TUpDown::ShowPosition() {
  if (associate_) associate_->SetText(std::to_string(position_));
}

void TUpDown::PlaceNextToAssociate() {
  if (!associate_) return;
  // A box at 100 that is 50 wide puts arrows 16 wide at 150 on the right, or at 84 on the left.
  const int left = alignButton_ == udRight ? associate_->Left() + associate_->Width()
                                           : associate_->Left() - Width();
  SetBounds(left, associate_->Top(), Width(), associate_->Height());
}
