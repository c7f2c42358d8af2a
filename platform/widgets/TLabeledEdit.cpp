#include "platform/widgets/TLabeledEdit.h"

#include <QFontMetrics>

void TBoundLabel::SetCaption(const std::string& caption) {
  setText(QString::fromStdString(caption));
  resize(fontMetrics().horizontalAdvance(text()), fontMetrics().height());
  if (edit_) static_cast<TLabeledEdit*>(edit_.data())->PlaceLabel();
}

TLabeledEdit::TLabeledEdit(QWidget* parent)
    : TControl<QLineEdit>(parent), label_(new TBoundLabel(parent, this)) {
  label_->setBuddy(this);
}

void TLabeledEdit::SetLabelPosition(TLabelPosition) {
  PlaceLabel();
}

void TLabeledEdit::SetLabelSpacing(int spacing) {
  labelSpacing_ = spacing;
  PlaceLabel();
}

void TLabeledEdit::moveEvent(QMoveEvent* event) {
  QLineEdit::moveEvent(event);
  PlaceLabel();
}

void TLabeledEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  PlaceLabel();
}

void TLabeledEdit::PlaceLabel() {
  label_->move(x(), y() - label_->height() - labelSpacing_);
}
