#include "platform/core/image/LineRaster.h"

#include <algorithm>

namespace {

__extension__ using Int128 = __int128;

// Step i of a line of `steps` major steps moves the minor coordinate by
// floor((2 * i * |minor| + steps) / (2 * steps)) in the minor direction.
int64_t MinorOffset(int64_t i, int64_t minor, int64_t steps) {
  const Int128 numerator = Int128{2} * i * (minor < 0 ? -minor : minor) + steps;
  const auto offset = static_cast<int64_t>(numerator / (Int128{2} * steps));
  return minor < 0 ? -offset : offset;
}

// The steps i in [0, steps) whose major coordinate start + i * direction lies in [0, limit).
void ClipSteps(int64_t start, int64_t direction, int64_t limit, int64_t steps, int64_t& first,
               int64_t& last) {
  if (direction > 0) {
    first = std::max<int64_t>(0, -start);
    last = std::min<int64_t>(steps, limit - start);
  } else {
    first = std::max<int64_t>(0, start - (limit - 1));
    last = std::min<int64_t>(steps, start + 1);
  }
}

}  // namespace

void VisitLinePixels(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t width, int64_t height,
                     const std::function<void(int64_t, int64_t)>& visit) {
  const int64_t dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  const int64_t steps = major < 0 ? -major : major;
  if (steps == 0) return;
  const int64_t direction = major < 0 ? -1 : 1;
  int64_t first, last;
  ClipSteps(xMajor ? x0 : y0, direction, xMajor ? width : height, steps, first, last);
  for (int64_t i = first; i < last; ++i) {
    const int64_t a = (xMajor ? x0 : y0) + i * direction;
    const int64_t b = (xMajor ? y0 : x0) + MinorOffset(i, minor, steps);
    const int64_t x = xMajor ? a : b, y = xMajor ? b : a;
    if (y >= 0 && y < height && x >= 0 && x < width) visit(x, y);
  }
}
