/*
 * Passes text and read-only state to the EditPeer and keeps the label above the box. Changes of
 * caption, spacing or bounds all end in PlaceLabel.
 */
#include "platform/widgets/TLabeledEdit.h"

#include "platform/widgets/peers/EditPeer.h"

TLabeledEdit::TLabeledEdit(TWinControl* parent)
    : TControl(parent, true), peer_(AdoptPeer(EditPeer::Make(*this, parent))) {}

TLabeledEdit::~TLabeledEdit() = default;

std::string TLabeledEdit::Text() const {
  return peer_.Text();
}

void TLabeledEdit::SetText(const std::string& text) {
  peer_.SetText(text);
}

void TLabeledEdit::SetReadOnly(bool readOnly) {
  peer_.SetReadOnly(readOnly);
}

void TLabeledEdit::PlaceLabel() {
  peer_.SetLabelCaption(label_.Caption());
  // Measured after the caption is set, so the size fits the new text. Top 50, height 13 and
  // spacing 3 put the label at 34.
  const AreaSize size = peer_.LabelExtent();
  peer_.SetLabelBounds({Left(), Top() - size.height - labelSpacing_, size.width, size.height});
}

void TBoundLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  edit_.PlaceLabel();
}

void TLabeledEdit::SetLabelPosition(TLabelPosition) {
  PlaceLabel();
}

void TLabeledEdit::SetLabelSpacing(int spacing) {
  labelSpacing_ = spacing;
  PlaceLabel();
}
