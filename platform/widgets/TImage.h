#pragma once

#include "platform/core/FormLayout.h"
#include "platform/gui/TPicture.h"
#include "platform/widgets/TControl.h"

// Shows its picture's bitmap; what the bitmap leaves free shows the parent's colour. Drawing
// on the bitmap marks the control for repainting; it shows at the next repaint.
class TImage : public TControl {
 public:
  explicit TImage(TWinControl* parent);

  TPicture& Picture() { return picture_; }
  // Centred: the bitmap's top-left at ((width - bitmap width) div 2, (height - bitmap height)
  // div 2), so an odd pixel falls to the right or bottom and a larger bitmap is cut on both
  // sides. Otherwise at the top-left corner.
  void SetCenter(bool center);
  // Stretched: scaled to the whole control, keeping its proportions when Proportional is set.
  void SetStretch(bool stretch);
  void SetProportional(bool proportional);

  // Where the bitmap's pixels go in the control; nothing when the picture is empty.
  ControlBox BitmapPlace();

 private:
  void Invalidate();

  TPicture picture_;
  bool center_ = false, stretch_ = false, proportional_ = false;
};
