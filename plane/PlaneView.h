#pragma once

#include <string>

#include "geometry/TPoint.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TPicture.h"

// The background file, read from the current directory.
inline constexpr const char* kBackgroundFile = "1.bmp";

// Puts a bitmap read from the file (by default "1.bmp" in the current directory) in the place of
// the picture's bitmap; on failure the picture stays exactly as it was and the failure goes on.
void LoadBackground(TPicture& picture, const std::string& file = kBackgroundFile);

// The pixel of a plane point: (x + 200, 200 - y).
TPixel PlaneToPixel(int32_t x, int32_t y);

// Axes, ticks and labels of the plane area, pixels 0..400 on both axes.
void DrawPlane(TPicture& picture);

// A filled dot 5 pixels across at the point, in the colour; the pen keeps colour and width.
void DrawPointMark(TPicture& picture, TPoint point, TColor color);

// A line from the red point to the blue point with the current pen, the blue pixel excluded.
void DrawSegment(TPicture& picture, TPoint red, TPoint blue);

// Selects the segment pen: green, one pixel wide.
void SelectSegmentPen(TPicture& picture);
