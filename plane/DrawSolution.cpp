/*
 * Draws a solved table in layers: loading replaces the whole bitmap, so it comes first, and the
 * segments go over the dots.
 */
#include "plane/DrawSolution.h"

#include "plane/PlaneView.h"

void DrawSolution(TPicture& picture, const std::vector<TPoint>& red,
                  const std::vector<TPoint>& blue, const std::vector<int32_t>& way,
                  const std::string& background) {
  LoadBackground(picture, background);
  DrawPlane(picture);
  for (size_t i = 0; i < red.size(); ++i) {
    DrawPointMark(picture, red[i], clRed);
    DrawPointMark(picture, blue[i], clBlue);
  }
  // The dots leave a pen 5 pixels wide, so this must follow them.
  SelectSegmentPen(picture);
  for (size_t i = 0; i < way.size(); ++i)
    DrawSegment(picture, red[i], blue[static_cast<size_t>(way[i])]);
}
