#include <gtest/gtest.h>

#include <cmath>

#include "solver/arithmetic/Distance.h"

TEST(PointDistance, RoundsTheExtendedSquareRootOnce) {
  // One unit in the last place below the double nearest to the exact root.
  EXPECT_EQ(PointDistance({0, 0}, {75, 72}), 103.96634070698073);
  EXPECT_NE(PointDistance({0, 0}, {75, 72}), std::sqrt(75.0 * 75 + 72 * 72));
}

TEST(PointDistance, IsZeroForTheSamePlace) {
  EXPECT_EQ(PointDistance({5, -7}, {5, -7}), 0.0);
}

TEST(PointDistance, MeasuresRedMinusBlueInBothOrders) {
  EXPECT_EQ(PointDistance({0, 0}, {3, 4}), 5.0);
  EXPECT_EQ(PointDistance({3, 4}, {0, 0}), 5.0);
}

TEST(PointDistance, IsExactPastTheThirtyTwoBitSquare) {
  // dx = 65536: dx * dx is 2^32, past a 32-bit integer.
  EXPECT_EQ(PointDistance({-32768, 0}, {32768, 0}), 65536.0);
  // The widest pair: dx = dy = 2^32 - 1, so dx*dx + dy*dy is close to 2^65.
  const double widest = PointDistance({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX});
  EXPECT_EQ(widest, 0x1.6a09e66689b2ep+32);  // sqrt(2) (2^32 - 1), rounded twice
}

TEST(BuildLenMatr, GivesTheWorkedExample) {
  const TLenMatr lenMatr =
      BuildLenMatr({{-60, 40}, {20, -40}, {-20, -10}}, {{40, 20}, {-60, -40}, {60, 40}});
  ASSERT_EQ(lenMatr.size(), 3u);
  EXPECT_DOUBLE_EQ(lenMatr[0][0], std::sqrt(10400.0));
  EXPECT_EQ(lenMatr[0][1], 80.0);
  EXPECT_EQ(lenMatr[0][2], 120.0);
  EXPECT_NEAR(lenMatr[1][0], 63.2456, 1e-4);
  EXPECT_EQ(lenMatr[2][1], 50.0);
  EXPECT_NEAR(lenMatr[2][2], 94.3398, 1e-4);
}
