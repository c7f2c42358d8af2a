/*
 * Checks the search that measures every way, and the choice among listed ways, on tables small
 * enough to work out by hand; of equally short ways the earliest must win.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "solver/arithmetic/Distance.h"
#include "solver/reference/ReferenceSearch.h"

TEST(ReferenceSearch, ChoosesTheWorkedExamplesFifthWay) {
  const std::vector<TPoint> red{{-60, 40}, {20, -40}, {-20, -10}};
  const std::vector<TPoint> blue{{40, 20}, {-60, -40}, {60, 40}};
  EXPECT_EQ(FindBestWayByEnumeration(red, blue), (TWayArr{2, 0, 1}));
  // Entry i names the blue point of red point i: 120 + 63.2456 + 50 = 233.2456.
  EXPECT_NEAR(WayLength({2, 0, 1}, BuildLenMatr(red, blue)), 233.2456, 1e-4);
}

TEST(ReferenceSearch, WithOnePairTakesTheOnlyWay) {
  EXPECT_EQ(FindBestWayByEnumeration({{1, 2}}, {{100, -50}}), (TWayArr{0}));
}

TEST(ReferenceSearch, OnATieTakesTheFirstWay) {
  EXPECT_EQ(FindBestWayByEnumeration({{0, 0}, {0, 0}}, {{3, 4}, {6, 8}}), (TWayArr{0, 1}));
  EXPECT_EQ(FindBestWayByEnumeration({{0, 0}, {0, 0}}, {{1, 0}, {5, 0}}), (TWayArr{0, 1}));
  EXPECT_EQ(FindBestWayByEnumeration({{-10, 0}, {10, 0}}, {{0, 10}, {0, -10}}), (TWayArr{0, 1}));
  EXPECT_EQ(WayLength({1, 0}, BuildLenMatr({{-10, 0}, {10, 0}}, {{0, 10}, {0, -10}})),
            28.284271247461902);
}

TEST(ChooseFirstLeast, ComparesTotalsExactly) {
  // The second way is smaller by one unit in the last place, and wins.
  const TLenMatr lenMatr{{0.0, 0.0}, {0.5, std::nextafter(0.5, 0.0)}};
  // These ways need not be permutations: both take column 0 in row 0, so only 0.5 against its
  // lower neighbour decides.
  EXPECT_EQ(ChooseFirstLeast({{0, 0}, {0, 1}}, lenMatr), (TWayArr{0, 1}));
}
