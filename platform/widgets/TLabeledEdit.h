#pragma once

#include <functional>
#include <string>

#include "platform/widgets/TControl.h"

class EditPeer;

// The label that goes with an edit box; it keeps its place above the box.
class TBoundLabel {
 public:
  explicit TBoundLabel(class TLabeledEdit& edit) : edit_(edit) {}
  void SetCaption(const std::string& caption);
  std::string Caption() const { return caption_; }

 private:
  TLabeledEdit& edit_;
  std::string caption_;
};

enum TLabelPosition { lpAbove };

// A one-line edit box with its label above it, LabelSpacing pixels clear of the box.
class TLabeledEdit : public TControl {
 public:
  explicit TLabeledEdit(TWinControl* parent);
  ~TLabeledEdit() override;

  // What the box holds, typed or set.
  std::string Text() const;
  void SetText(const std::string& text);
  // Read-only: it still takes the focus, but typing changes nothing.
  void SetReadOnly(bool readOnly);
  TBoundLabel* EditLabel() { return &label_; }
  void SetLabelPosition(TLabelPosition position);
  void SetLabelSpacing(int spacing);
  int LabelSpacing() const { return labelSpacing_; }

  // Up and Down in the box, as the up-down control that takes it as its partner hears them:
  // true when the key was taken.
  std::function<bool(bool up)> OnArrowKey;
  // Up (or Down) pressed in the box: true when OnArrowKey took it.
  bool ArrowKey(bool up) { return OnArrowKey && OnArrowKey(up); }
  // The up-down control that steps the number in the box (or none): with it, a screen reader is
  // told the box is a spin button with its value and range.
  void SetStepper(const class TUpDown* stepper) { stepper_ = stepper; }
  const class TUpDown* Stepper() const { return stepper_; }

 private:
  friend class TBoundLabel;
  void BoundsChanged() override { PlaceLabel(); }
  // The label's text, at LabelSpacing above the box's left edge.
  void PlaceLabel();

  TBoundLabel label_{*this};
  const class TUpDown* stepper_ = nullptr;
  int labelSpacing_ = 3;
  // Made last, once the state it may ask for is.
  EditPeer& peer_;
};
