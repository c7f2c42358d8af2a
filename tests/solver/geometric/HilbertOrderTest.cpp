#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "solver/geometric/HilbertOrder.h"
#include "tests/support/RandomTables.h"

namespace {

// On a full square grid of a power of two the curve goes from cell to neighbouring cell, so
// every run of it is a compact piece of the plane, wherever the grid lies.
TEST(HilbertOrder, StepsFromNeighbourToNeighbourOnAFullGrid) {
  for (int32_t origin : {0, -1000000, INT32_MIN}) {
    std::vector<TPoint> grid;
    for (int32_t x = 0; x < 16; ++x) {
      for (int32_t y = 15; y >= 0; --y) grid.push_back({origin + x, origin + y});
    }
    const std::vector<size_t> order = HilbertOrder(grid);
    ASSERT_EQ(order.size(), grid.size());
    for (size_t k = 1; k < order.size(); ++k) {
      const TPoint a = grid[order[k - 1]], b = grid[order[k]];
      EXPECT_EQ(std::abs(a.X - b.X) + std::abs(a.Y - b.Y), 1) << "step " << k;
    }
  }
}

TEST(HilbertOrder, IsAPermutationOfAnyPointSet) {
  const PointTable table = RandomPairs(21, 500, INT32_MIN, INT32_MAX);
  std::vector<size_t> order = HilbertOrder(table.red);
  std::sort(order.begin(), order.end());
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i);
  EXPECT_TRUE(HilbertOrder({}).empty());
}

}  // namespace
