/*
 * Reports that drawing is unavailable; an attempt to draw throws Failure.
 */
#include "cli/PictureOutput.h"
#include "platform/core/Failure.h"

bool CanDrawPictures() {
  return false;
}

void WritePicture(const PointTable&, const TWayArr&, const std::string&) {
  throw Failure(kCannotDrawMessage);
}
