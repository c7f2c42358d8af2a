#include <gtest/gtest.h>

#include <optional>

#include "solver/FindBestWay.h"
#include "solver/places/LexFirstByPlace.h"
#include "solver/reference/ReferenceSearch.h"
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
