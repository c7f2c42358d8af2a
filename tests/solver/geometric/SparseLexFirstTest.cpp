#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/arithmetic/Distance.h"
#include "solver/dense/Assignment.h"
#include "solver/dense/LexFirstOptimalWay.h"
#include "solver/geometric/GeometricAssignment.h"
#include "solver/geometric/SparseLexFirst.h"
#include "tests/support/GeometricLayouts.h"

namespace {

TWayArr DenseLexFirst(const PointTable& table) {
  const TLenMatr lenMatr = BuildLenMatr(table.red, table.blue);
  return LexFirstWayOverMatrix(lenMatr, SolveAssignment(lenMatr));
}

// Over levels down to 16 points, so that the potentials come from sparse searches even on
// small tables; the pairs held, or (with none held) found again in the trees each time, or
// (with `maxHeldPairs` held and none found again) those below a cut held and the rest read
// where a search reaches them.
TWayArr SparseLexFirst(const PointTable& table, size_t maxHeldPairs = kMaxHeldTiePairs,
                       size_t threads = 1, size_t maxFoundAgainPairs = SIZE_MAX) {
  GeometricOptions options;
  options.coarsest = 16;
  SparseTieOptions ties;
  ties.maxHeldPairs = maxHeldPairs;
  ties.maxFoundAgainPairs = maxFoundAgainPairs;
  ties.threads = threads;
  return LexFirstWayOverSparsePairs(
             table.red, table.blue,
             SolveGeometricAssignment(table.red, table.blue, options).value(), ties)
      .value();
}

class SparseLexFirstOn : public testing::TestWithParam<Layout> {};

// The same rule over the pairs within the budget as over the whole matrix, so the same way,
// whichever least way and potentials each search ended with.
TEST_P(SparseLexFirstOn, GivesTheDensePathsWay) {
  const TWayArr dense = DenseLexFirst(GetParam().table);
  EXPECT_EQ(SparseLexFirst(GetParam().table), dense);
  EXPECT_EQ(SparseLexFirst(GetParam().table, 0), dense) << "the pairs found again";
  const size_t n = GetParam().table.red.size();
  EXPECT_EQ(SparseLexFirst(GetParam().table, 2 * n, 1, 0), dense) << "the pairs below a cut";
}

INSTANTIATE_TEST_SUITE_P(Layouts, SparseLexFirstOn, testing::ValuesIn(GeometricTestLayouts()),
                         [](const auto& info) { return info.param.name; });

// Ties in every part of the plane at once, and near ties that only the whole way's budget
// decides: many seeds of the tie kinds at sizes between the test layouts'; with the rows tried
// side by side too, where moves come after rows that made none.
TEST(SparseLexFirst, GivesTheDensePathsWayOnManyTieTables) {
  for (TieKind kind : {TieKind::RepeatedPoints, TieKind::MirrorSymmetric, TieKind::PythagoreanGrid,
                       TieKind::RedAtOneCentre}) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      const PointTable table = TiePairs(kind, seed, 20 + 47 * seed);
      const TWayArr dense = DenseLexFirst(table);
      EXPECT_EQ(SparseLexFirst(table), dense) << TieKindName(kind) << " seed " << seed;
      EXPECT_EQ(SparseLexFirst(table, 0), dense)
          << TieKindName(kind) << " seed " << seed << ", the pairs found again";
      EXPECT_EQ(SparseLexFirst(table, kMaxHeldTiePairs, 8), dense)
          << TieKindName(kind) << " seed " << seed << ", rows tried side by side";
      EXPECT_EQ(SparseLexFirst(table, 0, 8), dense)
          << TieKindName(kind) << " seed " << seed << ", found again, side by side";
      EXPECT_EQ(SparseLexFirst(table, 3 * table.red.size(), 8, 0), dense)
          << TieKindName(kind) << " seed " << seed << ", below a cut, side by side";
    }
  }
}

// Blocks whose ties, each within the tolerance, add up past it together, wherever in the
// plane they lie.
TEST(SparseLexFirst, SpendsTheToleranceOnceForTheWholeWay) {
  EXPECT_EQ(SparseLexFirst(ToleranceOnceBlocks()), kToleranceOnceBlocksWay);
  EXPECT_EQ(SparseLexFirst(ToleranceOnceBlocks(), 0), kToleranceOnceBlocksWay);
}

// The dense path's way from the pairs held, the pairs found again, those side by side, and the
// pairs below cuts that hold from none but the way's own to most of them.
void ExpectTheDensePathsWay(const PointTable& table) {
  const TWayArr dense = DenseLexFirst(table);
  EXPECT_EQ(SparseLexFirst(table), dense);
  EXPECT_EQ(SparseLexFirst(table, 0), dense) << "the pairs found again";
  EXPECT_EQ(SparseLexFirst(table, 0, 8), dense) << "found again, side by side";
  const size_t n = table.red.size();
  for (const size_t held : {size_t{0}, n, 8 * n, n * n / 2}) {
    EXPECT_EQ(SparseLexFirst(table, held, 1, 0), dense) << held << " held below a cut";
  }
  EXPECT_EQ(SparseLexFirst(table, 8 * n, 8, 0), dense) << "below a cut, side by side";
}

// Clusters far apart put nearly every pair within the budget, at reduced costs spread over all
// of it: the first way within the budget uses pairs far from tight, which the pairs found again
// must hold as the graph does.
TEST(SparseLexFirst, GivesTheDensePathsWayWhereNearlyEveryPairIsWithinTheBudget) {
  ExpectTheDensePathsWay(FarApartClusters(7, 150));
}

// A move raises the potentials of the columns its search reached, so pairs into them come to
// cost less than where the rule started, and a later row's move can need one of those.
TEST(SparseLexFirst, OffersThePairsThatEarlierMovesMadeCheaper) {
  ExpectTheDensePathsWay(FarApartClusters(40, 40));
}

// Every point in one place makes every pair a tie: N^2 pairs, past a limit of 64 a point.
TEST(SparseLexFirst, SaysWhenTheTiesExceedItsLimit) {
  const std::vector<TPoint> red(100, TPoint{5, 5}), blue(100, TPoint{-3, 2});
  const GeometricAssignment solution = SolveGeometricAssignment(red, blue).value();
  SparseTieOptions ties;
  ties.maxPairs = 64 * 100;
  EXPECT_EQ(LexFirstWayOverSparsePairs(red, blue, solution, ties), std::nullopt);
  ties.maxPairs = 100 * 100;
  TWayArr identity(100);
  for (size_t i = 0; i < identity.size(); ++i) identity[i] = static_cast<int32_t>(i);
  EXPECT_EQ(LexFirstWayOverSparsePairs(red, blue, solution, ties), identity);
}

}  // namespace
