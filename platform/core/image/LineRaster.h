#pragma once

#include <cstdint>
#include <functional>

// Visits the pixels of the line from (x0, y0) to (x1, y1), end pixel excluded (Bresenham:
// on the minor axis a step rounds half up), that lie inside 0..width-1 x 0..height-1.
// The walk is clipped to the rectangle first, so far-away coordinates cost nothing.
void VisitLinePixels(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t width, int64_t height,
                     const std::function<void(int64_t, int64_t)>& visit);
