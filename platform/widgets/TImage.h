#pragma once

#include <functional>
#include <string>

#include "platform/core/controls/FormLayout.h"
#include "platform/gui/TPicture.h"
#include "platform/widgets/TControl.h"

class ImagePeer;

// Asked for the tooltip over pixel (x, y) of the bitmap; an empty text shows none.
using TImageHintEvent = std::function<std::string(TObject* sender, int x, int y)>;
// Asked for what the picture shows, in words, for a screen reader.
using TImageDescriptionEvent = std::function<std::string(TObject* sender)>;

// Shows its picture's bitmap; what the bitmap leaves free shows the parent's colour. Drawing
// on the bitmap marks the control for repainting; it shows at the next repaint. The pointer
// resting over the bitmap shows the tooltip that OnPictureHint gives for that pixel.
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

  TImageHintEvent OnPictureHint;
  // The tooltip over point (x, y) of the control: OnPictureHint's for the bitmap's pixel there,
  // or nothing off the bitmap.
  std::string HintAt(int x, int y);

  void SetAccessibleName(const std::string& name) { accessibleName_ = name; }
  const std::string& AccessibleName() const { return accessibleName_; }
  TImageDescriptionEvent OnPictureDescription;
  std::string Description() { return OnPictureDescription ? OnPictureDescription(this) : ""; }

 private:
  void Invalidate();

  TPicture picture_;
  std::string accessibleName_;
  bool center_ = false, stretch_ = false, proportional_ = false;
  // Made last, once the state it may ask for is.
  ImagePeer& peer_;
};
