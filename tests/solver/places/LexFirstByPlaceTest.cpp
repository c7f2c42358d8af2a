#include <gtest/gtest.h>

#include <optional>

#include "solver/FindBestWay.h"
#include "solver/arithmetic/Distance.h"
#include "solver/geometric/GeometricAssignment.h"
#include "solver/places/LexFirstByPlace.h"
#include "solver/reference/ReferenceSearch.h"
#include "solver/ties/TieBudget.h"
#include "tests/support/SolverRuns.h"
#include "tests/support/TieTables.h"

namespace {

// The tie rule over places is the one over points: the matrix path's way on every tie shape,
// from tables a little larger than the window's to ones where thousands of ways tie.
TEST(LexFirstWayByPlace, GivesTheMatrixPathsWayOnTieTables) {
  for (const std::string& shape : TieShapeNames()) {
    for (size_t n : {11, 40, 150, 600, 3000}) {
      const PointTable table = TieShape(shape, n, n);
      EXPECT_EQ(LexFirstWayByPlace(table.red, table.blue, true), LexFirst(table))
          << shape << " N = " << n;
    }
  }
  for (TieKind kind : {TieKind::RepeatedPoints, TieKind::PythagoreanGrid, TieKind::AllPointsEqual,
                       TieKind::RedAtOneCentre, TieKind::MirrorSymmetric}) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
      const PointTable table = TiePairs(kind, seed, 30 + 97 * seed);
      EXPECT_EQ(LexFirstWayByPlace(table.red, table.blue, true), LexFirst(table))
          << TieKindName(kind) << " seed " << seed;
    }
  }
}

// Where every total is a whole number, ways that tie are exactly equal, and the first of the
// least ways is the one that storing and measuring all of them picks.
TEST(LexFirstWayByPlace, GivesTheEnumerationsWayOnSmallTablesOfExactTotals) {
  for (size_t n = 1; n <= 8; ++n) {
    const struct {
      const char* name;
      PointTable table;
    } tables[] = {{"PythagoreanGrid", TiePairs(TieKind::PythagoreanGrid, n, n)},
                  {"AllPointsEqual", TiePairs(TieKind::AllPointsEqual, n, n)},
                  {"line", TieShape("line", n, n)},
                  {"line, another seed", TieShape("line", n + 20, n)}};
    for (const auto& [name, table] : tables) {
      EXPECT_EQ(LexFirstWayByPlace(table.red, table.blue, true),
                FindBestWayByEnumeration(table.red, table.blue))
          << name << " N = " << n;
    }
  }
}

// Tables of hundreds of places of each colour, where the least flow between the places comes
// from the geometric path's matching of the points: a 30 x 30 lattice, and places mirrored in
// the y axis, each taken by a few points of each colour.
TEST(LexFirstWayByPlace, GivesTheMatrixPathsWayWithAFlowFromThePoints) {
  for (uint64_t seed = 1; seed <= 2; ++seed) {
    TableRandom random(seed);
    PointTable lattice, mirrored;
    std::vector<TPoint> places;
    for (int k = 0; k < 400; ++k)
      places.push_back({random.Between(1, 60), random.Between(-40, 40)});
    for (size_t i = 0; i < 1500; ++i) {
      lattice.red.push_back({random.Between(0, 29) * 10, random.Between(0, 29) * 10});
      lattice.blue.push_back({random.Between(0, 29) * 10, random.Between(0, 29) * 10});
    }
    for (size_t i = 0; i < 1000; ++i) {
      const TPoint red = places[random.Next() % places.size()];
      const TPoint blue = places[random.Next() % places.size()];
      mirrored.red.push_back(red);
      mirrored.blue.push_back({-blue.X, blue.Y});
    }
    for (const PointTable* table : {&lattice, &mirrored}) {
      EXPECT_EQ(LexFirstWayByPlace(table->red, table->blue, true), LexFirst(*table))
          << (table == &lattice ? "lattice" : "mirrored") << ", seed " << seed;
    }
  }
}

// 45 % of the points of each colour at one place, in a seeded order, and the rest spread over
// -10^6..10^6: the ways that tie among the crowd passed what the point paths hold ("Out of
// memory" from 5,793 pairs on). Solved by place, the answer is the matrix path's where that can
// be had, and a least one at 20,000 pairs.
TEST(FindBestWay, SolvesACrowdInNoiseByPlace) {
  // Crowds of unequal size leave some of the larger one to pair elsewhere.
  for (const auto& [redCrowd, blueCrowd] : {std::pair{45, 45}, {45, 30}, {30, 45}}) {
    const PointTable small = CrowdInNoise(3, 1200, redCrowd, blueCrowd);
    EXPECT_EQ(FindBestWay(small.red, small.blue), LexFirst(small)) << redCrowd << "/" << blueCrowd;
  }

  const PointTable large = CrowdInNoise(4, 20000);
  const std::optional<TWayArr> way = FindBestWay(large.red, large.blue);
  ASSERT_TRUE(way.has_value());
  const std::optional<GeometricAssignment> least = SolveGeometricAssignment(large.red, large.blue);
  ASSERT_TRUE(least.has_value());
  const double leastTotal = WayLength(least->way, large.red, large.blue);
  EXPECT_NEAR(WayLength(*way, large.red, large.blue), leastTotal,
              TieTolerance(20000, leastTotal).ToDouble());
}

TEST(LexFirstWayByPlace, LeavesTablesOfFewSharedPlacesToThePointPaths) {
  const PointTable table = RandomPairs(9, 300, -100000, 100000);
  EXPECT_EQ(LexFirstWayByPlace(table.red, table.blue), std::nullopt);
}

// Every way has the same total when one colour is all in one place: the answer is 1-1;2-2;...
// The sizes are ones where the tie graph over points passed its limit ("Out of memory").
TEST(FindBestWay, GivesTheFirstWayWhereEveryWayTies) {
  for (const char* shape : {"equal", "redspot", "bluespot"}) {
    const PointTable table = TieShape(shape, 5, 20000);
    EXPECT_EQ(FindBestWay(table.red, table.blue), IdentityWay(20000)) << shape;
  }
}

}  // namespace
