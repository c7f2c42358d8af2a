/*
 * Asks for a repaint when the picture or its placing changes, and finds the tooltip for a point.
 * HintAt goes through BitmapPlace, so tooltips follow the same centring and stretching rules.
 */
#include "platform/widgets/TImage.h"

#include <cstdint>

#include "platform/widgets/peers/ImagePeer.h"

TImage::TImage(TWinControl* parent)
    : TControl(parent, false), peer_(AdoptPeer(ImagePeer::Make(*this, parent))) {
  // Drawing only marks the control; it shows at the next repaint.
  picture_.SetOnChange([this] { Invalidate(); });
}

void TImage::Invalidate() {
  peer_.Invalidate();
}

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

std::string TImage::HintAt(int x, int y) {
  const ControlBox place = BitmapPlace();
  // Empty sizes must stop here, as both are divisors below.
  if (!OnPictureHint || place.width <= 0 || place.height <= 0) return {};
  if (x < place.left || y < place.top || x >= place.left + place.width ||
      y >= place.top + place.height)
    return {};
  // The bitmap's pixel under the point, also where it is stretched.
  const int64_t pixelX = int64_t{x - place.left} * picture_.Bitmap().Width() / place.width;
  // Multiplied before dividing, in 64 bits so the product cannot overflow. A bitmap 100 high
  // stretched to 300 maps offset 150 to pixel 50, and the last offset, 299, to 99.
  const int64_t pixelY = int64_t{y - place.top} * picture_.Bitmap().Height() / place.height;
  return OnPictureHint(this, static_cast<int>(pixelX), static_cast<int>(pixelY));
}
