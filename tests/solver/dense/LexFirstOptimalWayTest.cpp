#include <gtest/gtest.h>

#include <algorithm>

#include "solver/arithmetic/Distance.h"
#include "solver/dense/LexFirstOptimalWay.h"
#include "solver/exact/BestWayWalk.h"
#include "solver/ties/TieBudget.h"
#include "tests/support/GeometricLayouts.h"
#include "tests/support/RandomTables.h"
#include "tests/support/SolverRuns.h"
#include "tests/support/TieTables.h"

namespace {

// Red point i sits in cluster i, 10000 units from the next; its blue partner answer[i] sits
// within 20 units of it, so the answer is known.
PointTable FarApartClusters(uint64_t seed, const TWayArr& answer) {
  TableRandom random(seed);
  PointTable pairs;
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

TEST(LexFirstWayOverMatrix, FindsThePartnersOfFarApartClusters) {
  for (size_t n : {11, 12, 25, 50, 99, 100}) {
    const TWayArr answer = ShuffledWay(n, n);
    EXPECT_EQ(LexFirst(FarApartClusters(n + 1, answer)), answer) << "N = " << n;
  }
}

TEST(LexFirstWayOverMatrix, GivesTiedClustersTheirFirstWay) {
  // Each cluster holds two red points on one place and two blue points at 5 and 10 from it:
  // both ways within the cluster total 15, and the red point listed first takes the blue
  // point listed first.
  for (size_t clusters : {6, 20, 50}) {
    const size_t n = 2 * clusters;
    const TWayArr blueOrder = ShuffledWay(n * 3, n);  // where each blue point is listed
    PointTable pairs;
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

TEST(LexFirstWayOverMatrix, TakesTheFirstWayWhenAllWaysTie) {
  // With every red point at one place, every way adds the same distances in another order:
  // equal totals, up to rounding.
  for (size_t n : {11, 30, 100}) {
    PointTable pairs = RandomPairs(n, n, -150, 150);
    std::fill(pairs.red.begin(), pairs.red.end(), TPoint{3, -4});
    EXPECT_EQ(LexFirst(pairs), IdentityWay(n)) << "N = " << n;
    std::fill(pairs.blue.begin(), pairs.blue.end(), TPoint{3, -4});
    EXPECT_EQ(LexFirst(pairs), IdentityWay(n)) << "N = " << n << ", all points equal";
  }
}

TEST(LexFirstWayOverMatrix, AgreesWithTheExactWalkOnRandomTables) {
  // Random tables have no two ways within rounding noise of each other, so both rules agree.
  for (size_t n = 1; n <= 14; ++n) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      const PointTable pairs = RandomPairs(seed * 100 + n, n);
      EXPECT_EQ(LexFirst(pairs), Walked(pairs)) << "N = " << n << ", seed " << seed;
    }
  }
}

TEST(LexFirstWayOverMatrix, AgreesWithTheWalkOnWideCoordinates) {
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    const PointTable pairs = RandomPairs(seed, 12, INT32_MIN, INT32_MAX);
    EXPECT_EQ(LexFirst(pairs), Walked(pairs)) << "seed " << seed;
  }
}

// Blocks whose ties, each within the tolerance, add up past it together.
TEST(LexFirstWayOverMatrix, SpendsTheToleranceOnceForTheWholeWay) {
  EXPECT_EQ(LexFirst(ToleranceOnceBlocks()), kToleranceOnceBlocksWay)
      << "each block is 0.35 of the tolerance too long: two fit, the third does not";
}

// The same on matrices built for it: blocks on shuffled rows, excesses as given fractions of
// the tolerance; the expected way is plain for each block (in the order of its first row)
// while the excess spent so far still fits, and swapped after.
TEST(LexFirstWayOverMatrix, SpendsTheToleranceOnceOnBlocksInShuffledRows) {
  struct Case {
    size_t n, blocks;
    std::vector<double> fractions;  // of the tolerance, block by block, cycled
  };
  const Case cases[] = {
      {11, 5, {0.35}},
      {11, 3, {0.6, 0.3, 0.05}},
      {24, 12, {0.3, 0.12, 0.45}},
      {60, 20, {0.23, 0.09, 0.31, 0.52}},
      {100, 50, {0.037, 0.052}},
  };
  for (const Case& c : cases) {
    const TWayArr position = ShuffledWay(c.n * 7, c.n);  // block k takes rows 2k, 2k+1 of it
    const double base = 1000.0, far = 1e7;
    TLenMatr lenMatr(c.n, std::vector<double>(c.n, far));
    DoubleWord least = 0.0;
    for (size_t i = 2 * c.blocks; i < c.n; ++i) {
      lenMatr[position[i]][position[i]] = base + static_cast<double>(i);
      least += base + static_cast<double>(i);
    }
    least += 2.0 * base * static_cast<double>(c.blocks);
    const DoubleWord tolerance = TieTolerance(c.n, least);
    struct Block {
      size_t first, second;
      DoubleWord excess;
    };
    std::vector<Block> blocks;
    for (size_t k = 0; k < c.blocks; ++k) {
      const size_t p = std::min(position[2 * k], position[2 * k + 1]),
                   q = std::max(position[2 * k], position[2 * k + 1]);
      lenMatr[p][p] = base + (tolerance * c.fractions[k % c.fractions.size()]).ToDouble();
      lenMatr[q][q] = lenMatr[p][q] = lenMatr[q][p] = base;
      blocks.push_back({p, q, DoubleWord(lenMatr[p][p]) - base});
    }
    std::sort(blocks.begin(), blocks.end(),
              [](const Block& a, const Block& b) { return a.first < b.first; });
    TWayArr expected = IdentityWay(c.n);
    DoubleWord spent = 0.0;
    for (const Block& block : blocks) {
      ASSERT_GT(Abs(spent + block.excess - tolerance), tolerance * 0.01)
          << "a clear case, N = " << c.n;
      if (spent + block.excess <= tolerance) {
        spent += block.excess;
      } else {
        std::swap(expected[block.first], expected[block.second]);
      }
    }
    const TWayArr way = LexFirst(lenMatr);
    EXPECT_EQ(way, expected) << "N = " << c.n;
    EXPECT_LE(WayLength(way, lenMatr) - least, tolerance) << "N = " << c.n;
  }
}

// Clusters far apart with near-equal distances inside: the way found lies within the
// tolerance of the least sum, which the potentials bound from below.
TEST(LexFirstWayOverMatrix, StaysWithinTheToleranceOnLargeClusteredTables) {
  for (size_t n : {300, 1000}) {
    TableRandom random(n);
    PointTable pairs;
    for (size_t i = 0; i < n; ++i) {
      const int32_t cluster = static_cast<int32_t>(i % 4) * 500000;
      pairs.red.push_back({cluster + random.Between(-50000, 50000), random.Between(-50000, 50000)});
      pairs.blue.push_back({cluster + random.Between(-50000, 50000) + 250000,
                            random.Between(-50000, 50000) + 700000});
    }
    const TLenMatr lenMatr = BuildLenMatr(pairs.red, pairs.blue);
    const AssignmentSolution optimum = SolveAssignment(lenMatr);
    const TWayArr way = LexFirstWayOverMatrix(lenMatr, optimum);
    DoubleWord sum = 0.0, bound = 0.0;
    for (size_t i = 0; i < n; ++i) {
      sum += lenMatr[i][static_cast<size_t>(way[i])];
      bound += optimum.rowPotential[i] + optimum.columnPotential[i];
    }
    EXPECT_LE(sum - bound, TieTolerance(n, bound)) << "N = " << n;
  }
}

// Without the matrix, each distance worked out from the points when it is read, from another
// search's way and column potentials (not least, and below the least's, as the geometric path
// may leave them): the same assignment and the same way as over the matrix. The tables take
// every kind of distance: small, wide (the exact square root), and far apart, where most
// squares pass 2^53 and nearly every pair ties. The rows settled are told as they go.
TEST(LexFirstWayOverEveryPair, GivesTheMatrixPathsWay) {
  const struct {
    const char* name;
    PointTable pairs;
  } tables[] = {
      {"random", RandomPairs(41, 60)},
      {"wide", RandomPairs(42, 40, INT32_MIN, INT32_MAX)},
      {"repeated points", TiePairs(TieKind::RepeatedPoints, 43, 50)},
      {"grid", TiePairs(TieKind::PythagoreanGrid, 44, 50)},
      {"clusters far apart", ::FarApartClusters(45, 300)},
  };
  for (const auto& table : tables) {
    SCOPED_TRACE(table.name);
    const PointTable& pairs = table.pairs;
    const TLenMatr lenMatr = BuildLenMatr(pairs.red, pairs.blue);
    const AssignmentSolution scratch = SolveAssignment(lenMatr);
    TWayArr way = scratch.way;
    std::swap(way.front(), way.back());
    std::vector<double> columnPotential;
    for (size_t j = 0; j < way.size(); ++j)
      columnPotential.push_back(scratch.columnPotential[j].ToDouble() - 0.25 * (j % 5));
    const AssignmentSolution overMatrix = SolveAssignmentFrom(lenMatr, way, columnPotential);
    const AssignmentSolution overPoints =
        SolveAssignmentFrom(pairs.red, pairs.blue, way, columnPotential);
    ASSERT_EQ(overPoints.way, overMatrix.way);
    EXPECT_TRUE(overPoints.rowPotential == overMatrix.rowPotential);
    EXPECT_TRUE(overPoints.columnPotential == overMatrix.columnPotential);
    std::vector<size_t> settled;
    EXPECT_EQ(LexFirstWayOverEveryPair(pairs.red, pairs.blue, overPoints,
                                       [&](size_t rows) { settled.push_back(rows); }),
              LexFirstWayOverMatrix(lenMatr, overMatrix));
    ASSERT_FALSE(settled.empty());
    EXPECT_TRUE(std::is_sorted(settled.begin(), settled.end()));
    EXPECT_EQ(settled.back(), pairs.red.size()) << "told up to the last row";
  }
}

}  // namespace
