#include "platform/widgets/TImage.h"

void TImage::SetCenter(bool center) {
  center_ = center;
  Invalidate();
}

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  Invalidate();
}

void TImage::SetProportional(bool proportional) {
  proportional_ = proportional;
  Invalidate();
}

ControlBox TImage::BitmapPlace() {
  if (picture_.Empty()) return {};
  return ::BitmapPlace(Width(), Height(), picture_.Bitmap().Width(), picture_.Bitmap().Height(),
                       center_, stretch_, proportional_);
}
