#include "solver/geometric/HilbertOrder.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// The point's distance along the curve through the 2^32 x 2^32 grid of offsets from the
// lowest corner.
uint64_t HilbertIndex(uint32_t x, uint32_t y) {
  uint64_t index = 0;
  for (uint32_t side = uint32_t{1} << 31; side > 0; side >>= 1) {
    const uint32_t rx = (x & side) ? 1 : 0, ry = (y & side) ? 1 : 0;
    index += static_cast<uint64_t>(side) * side * ((3 * rx) ^ ry);
    if (ry == 0) {  // rotate the quadrant so that the curve's pieces join
      if (rx == 1) {
        x = ~x;
        y = ~y;
      }
      std::swap(x, y);
    }
  }
  return index;
}

}  // namespace

std::vector<size_t> HilbertOrder(const std::vector<TPoint>& points) {
  int64_t left = 0, bottom = 0;
  if (!points.empty()) {
    left = points[0].X;
    bottom = points[0].Y;
  }
  for (TPoint p : points) {
    left = std::min<int64_t>(left, p.X);
    bottom = std::min<int64_t>(bottom, p.Y);
  }
  std::vector<std::pair<uint64_t, size_t>> keyed(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    keyed[i] = {HilbertIndex(static_cast<uint32_t>(points[i].X - left),
                             static_cast<uint32_t>(points[i].Y - bottom)),
                i};
  }
  std::sort(keyed.begin(), keyed.end());
  std::vector<size_t> order(points.size());
  for (size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].second;
  return order;
}
