#pragma once

#include <QWidget>

#include "platform/gui/TPicture.h"
#include "platform/widgets/TControl.h"

// Shows its picture's bitmap; what the bitmap leaves free shows the parent's colour.
class TImage : public TControl<QWidget> {
 public:
  explicit TImage(QWidget* parent);

  TPicture& Picture() { return picture_; }
  // Centred: the bitmap's top-left at ((width - bitmap width) div 2, (height - bitmap height)
  // div 2), so an odd pixel falls to the right or bottom and a larger bitmap is cut on both
  // sides. Otherwise at the top-left corner.
  void SetCenter(bool center) {
    center_ = center;
    update();
  }
  // Stretched: scaled to the whole control, keeping its proportions when Proportional is set.
  void SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
  }
  void SetProportional(bool proportional) {
    proportional_ = proportional;
    update();
  }

  // Where the bitmap's pixels go in the control.
  QRect BitmapPlace();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TPicture picture_;
  bool center_ = false, stretch_ = false, proportional_ = false;
};
