#include <gtest/gtest.h>

#include <numeric>

#include "solver/FindBestWay.h"
#include "solver/ties/EveryWayTies.h"
#include "tests/support/RandomTables.h"
#include "tests/support/SolverRuns.h"

namespace {

// Red points in a 0..100 box, blue ones in such a box moved by (dx, dy).
PointTable FarApartBoxes(size_t n, int32_t dx, int32_t dy) {
  PointTable pairs = RandomPairs(n * 7 + 1, n, 0, 100);
  for (TPoint& blue : pairs.blue) blue = {blue.X + dx, blue.Y + dy};
  return pairs;
}

TWayArr Identity(size_t n) {
  TWayArr way(n);
  std::iota(way.begin(), way.end(), 0);
  return way;
}

struct FarApartCase {
  const char* name;
  int32_t dx, dy;
  bool everyWayTies;  // at 300 pairs
};

class FarApartBoxesAt300 : public testing::TestWithParam<FarApartCase> {};

// Every pair about D apart along one direction: the ways differ by about N * 50^2 / D, the
// tolerance is about N^2 * 2^-52 * D, so at 300 pairs they all tie from D of about 2 * 10^8
// on. Where the bound says so the matrix path, which measures every pair, finds the identity
// too; where it does not, the answer is the matrix path's.
TEST_P(FarApartBoxesAt300, TieWhereTheMatrixSaysTheyDo) {
  const FarApartCase& c = GetParam();
  const PointTable pairs = FarApartBoxes(300, c.dx, c.dy);
  const std::optional<TWayArr> identity = IdentityWhereEveryWayTies(pairs.red, pairs.blue);
  EXPECT_EQ(identity.has_value(), c.everyWayTies);
  const TWayArr matrixWay = LexFirst(pairs);
  if (identity) {
    EXPECT_EQ(matrixWay, *identity);
  }
  EXPECT_EQ(FindBestWay(pairs.red, pairs.blue), matrixWay);
}

INSTANTIATE_TEST_SUITE_P(Cases, FarApartBoxesAt300,
                         testing::Values(FarApartCase{"NearBy", 1000, 0, false},
                                         FarApartCase{"TenMillion", 10000000, 0, false},
                                         FarApartCase{"HundredMillion", 100000000, 0, false},
                                         FarApartCase{"Billion", 1000000000, 0, true},
                                         FarApartCase{"BillionBack", -1000000000, 0, true},
                                         FarApartCase{"BillionUp", 0, 1000000000, true},
                                         FarApartCase{"Diagonal", 800000000, -800000000, true},
                                         FarApartCase{"FarCorners", 2147483547, 2147483547, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EveryWayTies, AnswersFarApartBoxesAtOnceAtAnySize) {
  for (const size_t n : {11, 10000, 100000}) {
    const PointTable pairs = FarApartBoxes(n, 1000000000, 0);
    EXPECT_EQ(FindBestWay(pairs.red, pairs.blue), Identity(n)) << "N = " << n;
  }
}

// The vector sums cancel when the blue box lies on both sides of the red one: the bound says
// nothing then, even though each pair is far apart.
TEST(EveryWayTies, LeavesTablesWhoseSegmentsPointBothWays) {
  PointTable pairs = FarApartBoxes(300, 1000000000, 0);
  for (size_t i = 0; i < 150; ++i) pairs.blue[i].X -= 2000000000;
  EXPECT_EQ(IdentityWhereEveryWayTies(pairs.red, pairs.blue), std::nullopt);
}

// One colour in one place means the same X and the same Y: a colour on a line, in a row or a
// column, is no such table, and its answer is the search's.
TEST(EveryWayTies, TakesOneColourInOnePlaceOnlyWhenBothCoordinatesAgree) {
  for (const bool column : {true, false}) {
    PointTable pairs = RandomPairs(31, 40, -200, 200);
    for (size_t i = 0; i < pairs.red.size(); ++i) {
      const int32_t along = static_cast<int32_t>(i) * 10 - 200;
      pairs.red[i] = column ? TPoint{7, along} : TPoint{along, 7};
    }
    EXPECT_EQ(IdentityWhereEveryWayTies(pairs.red, pairs.blue), std::nullopt) << column;
    EXPECT_EQ(FindBestWay(pairs.red, pairs.blue), LexFirst(pairs)) << column;
  }
}

}  // namespace
