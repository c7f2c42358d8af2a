/*
 * Each change ends in PlaceLabel; caption and spacing are stored first, for it to use.
 */
#include "platform/widgets/TLabeledEdit.h"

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
