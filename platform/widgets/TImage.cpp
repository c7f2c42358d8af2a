#include "platform/widgets/TImage.h"

#include <QPainter>

#include "platform/qt/QtImage.h"

TImage::TImage(QWidget* parent) : TControl<QWidget>(parent) {
  setFocusPolicy(Qt::NoFocus);
  // Drawing only marks the control; it shows at the next repaint.
  picture_.SetOnChange([this] { update(); });
}

QRect TImage::BitmapPlace() {
  if (picture_.Empty()) return {};
  QSize size(picture_.Bitmap().Width(), picture_.Bitmap().Height());
  if (stretch_)
    size = proportional_ ? size.scaled(this->size(), Qt::KeepAspectRatio) : this->size();
  if (!center_) return {QPoint(0, 0), size};
  return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.Empty()) return;
  QPainter painter(this);
  painter.drawImage(BitmapPlace(), ImageOf(picture_.Bitmap().Pixels()));
}
