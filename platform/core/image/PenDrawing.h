#pragma once

#include <cstdint>

#include "platform/core/image/PixelBuffer.h"

// A line drawn with a pen `width` pixels wide from (x0, y0) to (x1, y1), in `rgb`
// (0xFFRRGGBB). One pixel wide (or less), it covers the pixels of the line up to, not
// including, its end pixel. Wider, it stamps a disc of that width on every one of those pixels
// and on the end pixel too, so a line from a pixel to itself is one disc. What falls outside the
// buffer is clipped; far-away ends cost nothing.
void DrawPenLine(PixelBuffer& pixels, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int width,
                 uint32_t rgb);
