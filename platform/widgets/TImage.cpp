#include "platform/widgets/TImage.h"

#include <QPainter>

#include "platform/core/FormLayout.h"
#include "platform/qt/QtImage.h"

TImage::TImage(QWidget* parent) : TControl<QWidget>(parent) {
  setFocusPolicy(Qt::NoFocus);
  // Drawing only marks the control; it shows at the next repaint.
  picture_.SetOnChange([this] { update(); });
}

QRect TImage::BitmapPlace() {
  if (picture_.Empty()) return {};
  const ControlBox place =
      ::BitmapPlace(width(), height(), picture_.Bitmap().Width(), picture_.Bitmap().Height(),
                    center_, stretch_, proportional_);
  return {place.left, place.top, place.width, place.height};
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.Empty()) return;
  QPainter painter(this);
  painter.drawImage(BitmapPlace(), ImageOf(picture_.Bitmap().Pixels()));
}
