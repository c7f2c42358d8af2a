#include "LexFirstOptimalWay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "BestWayWalk.h"
#include "Distance.h"
#include "RandomTables.h"

namespace {

TWayArr LexFirst(const PointPairs& pairs) {
  return LexFirstOptimalWay(BuildLenMatr(pairs.red, pairs.blue));
}

TWayArr Walked(const PointPairs& pairs) {
  const TLenMatr lenMatr = BuildLenMatr(pairs.red, pairs.blue);
  return WalkBestWay(lenMatr, SolveAssignment(lenMatr));
}

TWayArr Identity(size_t n) {
  TWayArr way(n);
  std::iota(way.begin(), way.end(), 0);
  return way;
}

// Red point i sits in cluster i, 10000 units from the next; its blue partner answer[i] sits
// within 20 units of it, so the answer is known.
PointPairs FarApartClusters(uint64_t seed, const TWayArr& answer) {
  TableRandom random(seed);
  PointPairs pairs;
  pairs.red.resize(answer.size());
  pairs.blue.resize(answer.size());
  for (size_t i = 0; i < answer.size(); ++i) {
    const int32_t cx = static_cast<int32_t>(i % 10) * 10000;
    const int32_t cy = static_cast<int32_t>(i / 10) * 10000;
    pairs.red[i] = {cx + random.Between(-10, 10), cy + random.Between(-10, 10)};
    pairs.blue[static_cast<size_t>(answer[i])] = {cx + random.Between(-10, 10),
                                                  cy + random.Between(-10, 10)};
  }
  return pairs;
}

TWayArr ShuffledWay(uint64_t seed, size_t n) {
  TWayArr way = Identity(n);
  TableRandom random(seed);
  for (size_t i = n; i > 1; --i) std::swap(way[i - 1], way[random.Next() % i]);
  return way;
}

TEST(LexFirstOptimalWay, FindsThePartnersOfFarApartClusters) {
  for (size_t n : {11, 12, 25, 50, 99, 100}) {
    const TWayArr answer = ShuffledWay(n, n);
    EXPECT_EQ(LexFirst(FarApartClusters(n + 1, answer)), answer) << "N = " << n;
  }
}

TEST(LexFirstOptimalWay, GivesTiedClustersTheirFirstWay) {
  // Each cluster holds two red points on one place and two blue points at 5 and 10 from it:
  // both ways within the cluster total 15, and the red point listed first takes the blue
  // point listed first.
  for (size_t clusters : {6, 20, 50}) {
    const size_t n = 2 * clusters;
    const TWayArr blueOrder = ShuffledWay(n * 3, n);  // where each blue point is listed
    PointPairs pairs;
    pairs.red.resize(n);
    pairs.blue.resize(n);
    TWayArr expected(n);
    for (size_t k = 0; k < clusters; ++k) {
      const TPoint centre{static_cast<int32_t>(k) * 1000, 0};
      pairs.red[2 * k] = pairs.red[2 * k + 1] = centre;
      const auto near = blueOrder[2 * k], far = blueOrder[2 * k + 1];
      pairs.blue[static_cast<size_t>(near)] = {centre.X + 3, 4};
      pairs.blue[static_cast<size_t>(far)] = {centre.X + 6, 8};
      expected[2 * k] = std::min(near, far);
      expected[2 * k + 1] = std::max(near, far);
    }
    EXPECT_EQ(LexFirst(pairs), expected) << clusters << " clusters";
  }
}

TEST(LexFirstOptimalWay, TakesTheFirstWayWhenAllWaysTie) {
  // With every red point at one place, every way adds the same distances in another order:
  // equal totals, up to rounding.
  for (size_t n : {11, 30, 100}) {
    PointPairs pairs = RandomPairs(n, n, -150, 150);
    std::fill(pairs.red.begin(), pairs.red.end(), TPoint{3, -4});
    EXPECT_EQ(LexFirst(pairs), Identity(n)) << "N = " << n;
    std::fill(pairs.blue.begin(), pairs.blue.end(), TPoint{3, -4});
    EXPECT_EQ(LexFirst(pairs), Identity(n)) << "N = " << n << ", all points equal";
  }
}

TEST(LexFirstOptimalWay, AgreesWithTheExactWalkOnRandomTables) {
  // Random tables have no two ways within rounding noise of each other, so both rules agree.
  for (size_t n = 1; n <= 14; ++n) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      const PointPairs pairs = RandomPairs(seed * 100 + n, n);
      EXPECT_EQ(LexFirst(pairs), Walked(pairs)) << "N = " << n << ", seed " << seed;
    }
  }
}

TEST(LexFirstOptimalWay, AgreesWithTheWalkOnWideCoordinates) {
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    const PointPairs pairs = RandomPairs(seed, 12, INT32_MIN, INT32_MAX);
    EXPECT_EQ(LexFirst(pairs), Walked(pairs)) << "seed " << seed;
  }
}

TEST(TieTolerance, CoversTheRoundingOfReorderedSums) {
  const size_t n = 100;
  PointPairs pairs = RandomPairs(5, n, -5000, 5000);
  std::fill(pairs.red.begin(), pairs.red.end(), TPoint{0, 0});
  const TLenMatr lenMatr = BuildLenMatr(pairs.red, pairs.blue);
  const double first = WayLength(Identity(n), lenMatr);
  double spread = 0.0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    spread = std::max(spread, std::abs(WayLength(ShuffledWay(seed, n), lenMatr) - first));
  }
  EXPECT_GT(spread, 0.0) << "the reorderings should round differently";
  EXPECT_LE(spread, TieTolerance(n, first));
}

TEST(TieTolerance, StaysFarBelowAnyVisibleDifference) {
  EXPECT_LT(TieTolerance(100, 1e6), 1e-7);
  EXPECT_EQ(TieTolerance(11, 0.0), 0.0);
}

}  // namespace
