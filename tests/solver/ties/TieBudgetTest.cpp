/*
 * Checks that the tie tolerance is wide enough for rounding noise yet far too narrow to hide a
 * real difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "solver/arithmetic/Distance.h"
#include "solver/ties/TieBudget.h"
#include "tests/support/RandomTables.h"
#include "tests/support/TieTables.h"

namespace {

TEST(TieTolerance, CoversTheRoundingOfReorderedSums) {
  const size_t n = 100;
  PointTable pairs = RandomPairs(5, n, -5000, 5000);
  // With every red point at the origin, each way adds the same 100 distances in another order, so
  // the totals can differ by rounding alone.
  std::fill(pairs.red.begin(), pairs.red.end(), TPoint{0, 0});
  const TLenMatr lenMatr = BuildLenMatr(pairs.red, pairs.blue);
  const double first = WayLength(IdentityWay(n), lenMatr);
  double spread = 0.0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    spread = std::max(spread, std::abs(WayLength(ShuffledWay(seed, n), lenMatr) - first));
  }
  EXPECT_GT(spread, 0.0) << "the reorderings should round differently";
  EXPECT_LE(spread, TieTolerance(n, first).ToDouble());
}

TEST(TieTolerance, StaysFarBelowAnyVisibleDifference) {
  EXPECT_LT(TieTolerance(100, 1e6).ToDouble(), 1e-7);
  EXPECT_EQ(TieTolerance(11, 0.0).ToDouble(), 0.0);
}

}  // namespace
