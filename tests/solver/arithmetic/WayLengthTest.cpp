#include <gtest/gtest.h>

#include <cstdio>

#include "solver/Ways.h"
#include "solver/arithmetic/Distance.h"

TEST(WayLength, SumsTheDistancesOfTheWay) {
  const TLenMatr lenMatr{{1.0, 2.0}, {3.0, 4.5}};
  EXPECT_EQ(WayLength({}, lenMatr), 0.0);
  EXPECT_EQ(WayLength({1, 0}, lenMatr), 5.0);
  EXPECT_EQ(WayLength({0, 1}, lenMatr), 5.5);
}

TEST(WayLength, RoundsEachPartialSum) {
  // 1 + 2^-53 rounds back to 1 at every step: summed as one, the three would not.
  const double half = 0x1p-53;
  const TLenMatr lenMatr{{1.0}, {half}, {half}};
  EXPECT_EQ(WayLength({0, 0, 0}, lenMatr), 1.0);
}

TEST(WayLength, AddsWithASixtyFourBitSignificandThenRoundsToDouble) {
  // The exact sum lies just off a midpoint between two doubles; the extended sum lands on it
  // and rounds to even, one unit above what a plain double sum gives (...588).
  const TLenMatr lenMatr = BuildLenMatr({{0, 0}, {0, 0}}, {{229762599, 98793406}, {40, 32}});
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", WayLength({0, 1}, lenMatr));
  EXPECT_STREQ(text, "250102008.37110591");
}
