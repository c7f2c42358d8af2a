/*
 * Checks the walk against brute force on random, crowded and deliberately tied tables of up to ten
 * points. The reference builds the ways, then picks the first least one, and the two answers must
 * match entry by entry, so another way of equal length counts as a failure. The last test calls
 * LexFirstWayByWalk directly, with a start made by hand instead of a solved one.
 */
#include <gtest/gtest.h>

#include "solver/arithmetic/Distance.h"
#include "solver/exact/BestWayWalk.h"
#include "solver/reference/ReferenceSearch.h"
#include "tests/support/RandomTables.h"
#include "tests/support/SolverRuns.h"
#include "tests/support/TieTables.h"

namespace {

// The ways are gathered before one is chosen, so memory grows with their number too: 10! is
// 3,628,800.
TWayArr Reference(const PointTable& pairs) {
  const TLenMatr lenMatr = BuildLenMatr(pairs.red, pairs.blue);
  TMatrix ways;
  FillWays({}, static_cast<int32_t>(pairs.red.size()), ways);
  return ChooseFirstLeast(ways, lenMatr);
}

// How many seeded tables of each size to compare; the full enumeration grows as N!.
size_t TablesFor(size_t n) {
  // Fewer tables offset the growth only in part: 40 * 7! is 201,600 ways, 6 * 8! is 241,920, 2 *
  // 9! is 725,760.
  return n <= 7 ? 40 : n == 8 ? 6 : n == 9 ? 2 : 1;
}

TEST(BestWayWalk, AgreesWithTheFullEnumerationOnRandomTables) {
  for (size_t n = 1; n <= 10; ++n) {
    for (uint64_t seed = 1; seed <= TablesFor(n); ++seed) {
      const PointTable pairs = RandomPairs(seed * 1000 + n, n);
      EXPECT_EQ(Walked(pairs), Reference(pairs)) << "N = " << n << ", seed " << seed;
    }
  }
}

TEST(BestWayWalk, AgreesWithTheFullEnumerationOnCrowdedTables) {
  // Coordinates in -3..3: many equal and nearly equal distances.
  for (size_t n = 2; n <= 8; ++n) {
    for (uint64_t seed = 1; seed <= TablesFor(n); ++seed) {
      const PointTable pairs = RandomPairs(seed * 7919 + n, n, -3, 3);
      EXPECT_EQ(Walked(pairs), Reference(pairs)) << "N = " << n << ", seed " << seed;
    }
  }
}

class BestWayWalkOnTies : public testing::TestWithParam<TieKind> {};

TEST_P(BestWayWalkOnTies, AgreesWithTheFullEnumeration) {
  for (size_t n = 2; n <= 10; ++n) {
    for (uint64_t seed = 1; seed <= TablesFor(n) && (n < 10 || seed == 1); ++seed) {
      const PointTable pairs = TiePairs(GetParam(), seed * 31 + n, n);
      EXPECT_EQ(Walked(pairs), Reference(pairs)) << "N = " << n << ", seed " << seed;
    }
  }
}

// The kind's name becomes part of the test's name, so GoogleTest needs it to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, BestWayWalkOnTies,
                         testing::Values(TieKind::RepeatedPoints, TieKind::MirrorSymmetric,
                                         TieKind::PythagoreanGrid, TieKind::AllPointsEqual,
                                         TieKind::RedAtOneCentre),
                         [](const auto& info) { return TieKindName(info.param); });

TEST(BestWayWalk, FindsTheAnswerFromAnyStartingWay) {
  // The bounds hold for any potentials and any incumbent, not just optimal ones.
  const PointTable pairs = RandomPairs(42, 7);
  const TLenMatr lenMatr = BuildLenMatr(pairs.red, pairs.blue);
  AssignmentSolution start;
  // A valid permutation, but an arbitrary one. With zero potentials each reduced cost is the
  // distance itself, never negative, so they are feasible yet bound the total only by 0.
  start.way = {6, 5, 4, 3, 2, 1, 0};
  start.rowPotential.assign(7, 0.0L);
  start.columnPotential.assign(7, 0.0L);
  EXPECT_EQ(LexFirstWayByWalk(lenMatr, start), Reference(pairs));
}

}  // namespace
