#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "solver/FindBestWay.h"
#include "solver/arithmetic/Distance.h"
#include "solver/dense/Assignment.h"
#include "solver/dense/LexFirstOptimalWay.h"
#include "solver/exact/BestWayWalk.h"
#include "solver/ties/TieBudget.h"
#include "tests/support/GeometricLayouts.h"
#include "tests/support/RandomTables.h"
#include "tests/support/SolverRuns.h"

TEST(FindBestWay, SolvesTheStartUpTable) {
  const std::vector<TPoint> red{{-60, 40}, {20, -40}, {-20, -10}};
  const std::vector<TPoint> blue{{40, 20}, {-60, -40}, {60, 40}};
  const TWayArr way = FindBestWay(red, blue).value();
  EXPECT_EQ(way, (TWayArr{2, 0, 1}));
  EXPECT_EQ(WayLength(way, BuildLenMatr(red, blue)), 233.24555320336759);
}

struct TieCase {
  const char* name;
  std::vector<TPoint> red, blue;
  TWayArr way;
};

class FindBestWayTies : public testing::TestWithParam<TieCase> {};

TEST_P(FindBestWayTies, TakeTheFirstWay) {
  EXPECT_EQ(FindBestWay(GetParam().red, GetParam().blue), GetParam().way);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindBestWayTies,
    testing::Values(
        TieCase{"OnePair", {{1, 2}}, {{300, 0}}, {0}},
        TieCase{"SamePlace", {{4, 4}}, {{4, 4}}, {0}},
        TieCase{"CollinearTie", {{0, 0}, {0, 0}}, {{1, 0}, {5, 0}}, {0, 1}},
        TieCase{"ThreeFourFive", {{0, 0}, {0, 0}}, {{3, 4}, {6, 8}}, {0, 1}},
        TieCase{"Symmetric", {{-10, 0}, {10, 0}}, {{0, 10}, {0, -10}}, {0, 1}},
        TieCase{"PointsBeyondThePlane", {{500, 0}, {-700, 0}}, {{-690, 0}, {510, 0}}, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindBestWay, SolvesElevenPairsAndMore) {
  // The stored enumeration runs out of memory here; the solver must not.
  for (size_t n : {11, 100}) {
    std::vector<TPoint> red, blue;
    for (size_t i = 0; i < n; ++i) {
      red.push_back({static_cast<int32_t>(i) * 100, 0});
      blue.push_back({static_cast<int32_t>(n - 1 - i) * 100, 1});
    }
    TWayArr expected(n);
    for (size_t i = 0; i < n; ++i) expected[i] = static_cast<int32_t>(n - 1 - i);
    EXPECT_EQ(FindBestWay(red, blue), expected) << "N = " << n;
  }
}

// At N = 10 the answer is the exact walk's (the literal procedure's), not the tie-break's of
// larger N: with every red point on one place every way adds the same distances in another
// order, and only exact comparison of the rounded totals tells them apart.
TEST(FindBestWay, TakesTheExactWalksAnswerUpToTen) {
  for (size_t n : {9, 10}) {
    PointTable pairs = RandomPairs(n * 31, n, -150, 150);
    std::fill(pairs.red.begin(), pairs.red.end(), TPoint{3, -4});
    const TWayArr walked = Walked(pairs);
    EXPECT_EQ(FindBestWay(pairs.red, pairs.blue), walked) << "N = " << n;
    EXPECT_NE(LexFirst(pairs), walked) << "N = " << n << ": a table where they differ";
  }
}

// One colour in one place: every way adds the same distances, so all tie and the first way is
// the answer, at once at any size; where the matrix can still be built, it agrees.
TEST(FindBestWay, TakesTheIdentityWhereOneColourIsInOnePlace) {
  for (const size_t n : {11, 64, 300, 10000, 100000}) {
    for (const bool redInOnePlace : {true, false}) {
      PointTable pairs = RandomPairs(n + redInOnePlace, n, -1000000, 1000000);
      std::fill(redInOnePlace ? pairs.red.begin() : pairs.blue.begin(),
                redInOnePlace ? pairs.red.end() : pairs.blue.end(), TPoint{-7, 12});
      TWayArr identity(n);
      std::iota(identity.begin(), identity.end(), 0);
      EXPECT_EQ(FindBestWay(pairs.red, pairs.blue), identity)
          << "N = " << n << ", " << redInOnePlace;
      if (n <= 300) {
        EXPECT_EQ(LexFirst(pairs), identity) << "N = " << n << ": the matrix path";
      }
    }
  }
}

// Two clusters far apart: nearly every pair lies within the tie budget, too many for the sparse
// tie rule, and the matrix's tie rule decides them, starting from the geometric path's least
// assignment; its way lies within the tolerance of the least total, and the rows it settles are
// told to the progress report.
TEST(FindBestWay, TiesTwoClustersFarApartWithinTheTolerance) {
  const size_t n = 1000;
  const PointTable table = FarApartClusters(12, n);
  std::vector<size_t> tieRowsReported;
  SolveOptions options;
  options.progress = [&](const GeometricProgress& progress) {
    if (progress.tieRows == 0) return;
    tieRowsReported.push_back(progress.tieRows);
    EXPECT_EQ(progress.points, n);
  };
  const std::optional<TWayArr> way = FindBestWay(table.red, table.blue, options);
  ASSERT_TRUE(way);
  ASSERT_FALSE(tieRowsReported.empty());
  EXPECT_TRUE(std::is_sorted(tieRowsReported.begin(), tieRowsReported.end()));
  EXPECT_LE(tieRowsReported.front(), 2u) << "told from the first rows on";
  EXPECT_EQ(tieRowsReported.back(), n);
  const TLenMatr lenMatr = BuildLenMatr(table.red, table.blue);
  const AssignmentSolution least = SolveAssignment(lenMatr);
  const auto total = [&](const TWayArr& w) {
    DoubleWord sum = 0.0;
    for (size_t i = 0; i < n; ++i) sum += lenMatr[i][static_cast<size_t>(w[i])];
    return sum;
  };
  const DoubleWord leastTotal = total(least.way) - least.gap;
  EXPECT_LE(total(*way) - leastTotal, TieTolerance(n, leastTotal));
  EXPECT_NE(*way, least.way) << "a table whose ties the rule decides";
  TWayArr sorted = *way;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < n; ++i) ASSERT_EQ(sorted[i], static_cast<int32_t>(i));
}

TEST(FindBestWay, GivesNoWayForMoreThanItCanHold) {
  const std::vector<TPoint> points(kMaxPairs + 1);
  EXPECT_EQ(FindBestWay(points, points), std::nullopt);
}

// The threads share out the rows and their answers are taken in row order, so the way does not
// depend on how many there are: on the geometric path (clusters, circles, a uniform table past
// the rows priced together), and on a crowd by place.
TEST(FindBestWay, GivesTheSameWayForAnyNumberOfThreads) {
  const std::vector<std::pair<std::string, PointTable>> tables = {
      {"clusters", SeparatedClusters(7, 3000)},
      {"circles", Circles(8, 2000)},
      {"uniform", RandomPairs(9, 20000, -1000000, 1000000)},
      {"crowd", CrowdInNoise(10, 1500)},
  };
  for (const auto& [name, table] : tables) {
    SolveOptions one;
    const std::optional<TWayArr> way = FindBestWay(table.red, table.blue, one);
    ASSERT_TRUE(way) << name;
    for (size_t threads : {2, 8}) {
      SolveOptions many;
      many.threads = threads;
      EXPECT_EQ(FindBestWay(table.red, table.blue, many), way) << name << ", " << threads;
    }
  }
}
