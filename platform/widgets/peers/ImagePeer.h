#pragma once

#include <memory>

#include "platform/widgets/peers/ControlPeer.h"

class TImage;
class TWinControl;

// A widget that paints the image's bitmap at TImage::BitmapPlace and the form's colour around
// it; no focus. Reports: a paint asks TImage::Description, and tells a screen reader when it
// changed; the pointer resting at a point shows TImage::HintAt's text as a tooltip; a context
// menu asked for on it goes to TControl::DoContextPopup.
class ImagePeer : public ControlPeer {
 public:
  static std::unique_ptr<ImagePeer> Make(TImage& image, TWinControl* parent);
  // The bitmap or its place changed: painted again at the next repaint.
  virtual void Invalidate() = 0;
};
