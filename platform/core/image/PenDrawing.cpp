/*
 * Draws thin lines by setting each visited pixel, and wider ones by stamping a disc there.
 */
#include "platform/core/image/PenDrawing.h"

#include "platform/core/image/LineRaster.h"

namespace {

// The pixels whose centres lie within the circle of diameter `width` around (x, y).
void StampDisc(PixelBuffer& pixels, int64_t x, int64_t y, int64_t width, uint32_t rgb) {
  // Distances are doubled to stay in integers, and an even width puts the centre between pixels.
  // Width 2 covers offsets -1 and 0, which become -1 and 1: 1 + 1 <= 4, so all four pixels are
  // set.
  const int64_t r2x4 = width * width;  // (2 * radius)^2
  const int64_t low = -(width / 2), high = (width - 1) / 2;
  const int64_t evenShift = width % 2 == 0 ? 1 : 0;
  for (int64_t dy = low; dy <= high; ++dy) {
    for (int64_t dx = low; dx <= high; ++dx) {
      const int64_t ex = 2 * dx + evenShift, ey = 2 * dy + evenShift;
      if (ex * ex + ey * ey > r2x4) continue;
      const int64_t px = x + dx, py = y + dy;
      if (pixels.Contains(px, py))
        pixels.Set(static_cast<int32_t>(px), static_cast<int32_t>(py), rgb);
    }
  }
}

}  // namespace

void DrawPenLine(PixelBuffer& pixels, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int width,
                 uint32_t rgb) {
  if (width <= 1) {
    VisitLinePixels(x0, y0, x1, y1, pixels.Width(), pixels.Height(), [&](int64_t x, int64_t y) {
      pixels.Set(static_cast<int32_t>(x), static_cast<int32_t>(y), rgb);
    });
    return;
  }
  // Centres that could reach the buffer lie within a margin of the pen's width.
  const int64_t margin = width;
  // VisitLinePixels clips from 0, so the line is shifted by the margin and the area widened on
  // both sides; the callback shifts back.
  const int64_t reachWidth = pixels.Width() + 2 * margin,
                reachHeight = pixels.Height() + 2 * margin;
  VisitLinePixels(
      x0 + margin, y0 + margin, x1 + margin, y1 + margin, reachWidth, reachHeight,
      [&](int64_t x, int64_t y) { StampDisc(pixels, x - margin, y - margin, width, rgb); });
  // The walk leaves out the end pixel, and visits nothing for a line of no length, so the last
  // disc is stamped separately.
  const int64_t ex = x1 + margin, ey = y1 + margin;
  if (ex >= 0 && ey >= 0 && ex < reachWidth && ey < reachHeight)
    StampDisc(pixels, x1, y1, width, rgb);
}
