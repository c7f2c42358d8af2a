/*
 * Checks which pixels a line visits, and in which order, once clipped to an area that starts at 0,
 * 0. The visitor appends each pixel to a list, so a wrong order fails as surely as a wrong pixel.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/image/LineRaster.h"

namespace {

using Pixels = std::vector<std::pair<int64_t, int64_t>>;

struct LineCase {
  const char* name;
  int64_t x0, y0, x1, y1, width, height;
  Pixels expected;
};

TEST(VisitLinePixels, VisitsTheClippedPixelsInOrderWithoutTheEnd) {
  // Walking ten million million columns would never finish in a test, so these cases also show
  // that the part outside is skipped by arithmetic.
  constexpr int64_t kFar = 5'000'000'000'000;  // far past the 32-bit range
  const LineCase cases[] = {
      {"left to right", 0, 0, 3, 0, 5, 5, {{0, 0}, {1, 0}, {2, 0}}},
      {"right to left across column 0", 2, 1, -2, 1, 5, 5, {{2, 1}, {1, 1}, {0, 1}}},
      {"bottom to top across row 0", 1, 2, 1, -2, 5, 5, {{1, 2}, {1, 1}, {1, 0}}},
      {"halves round up", 0, 0, 4, 2, 5, 5, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {"steep, backwards", 2, 4, 0, 0, 5, 5, {{2, 4}, {1, 3}, {1, 2}, {0, 1}}},
      {"ends far outside", -kFar, 3, kFar, 3, 4, 4, {{0, 3}, {1, 3}, {2, 3}, {3, 3}}},
      {"far diagonal", -kFar, -kFar, kFar, kFar, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      {"wholly outside", 10, 10, 20, 20, 5, 5, {}},
      {"no length", 1, 1, 1, 1, 5, 5, {}},
  };
  for (const LineCase& c : cases) {
    Pixels visited;
    VisitLinePixels(c.x0, c.y0, c.x1, c.y1, c.width, c.height, [&](int64_t x, int64_t y) {
      visited.push_back({x, y});
    });
    EXPECT_EQ(visited, c.expected) << c.name;
  }
}

}  // namespace
