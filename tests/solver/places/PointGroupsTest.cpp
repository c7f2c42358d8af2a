/*
 * Checks that GroupByPlace gathers points with equal coordinates into one group and keeps its
 * three lists consistent with each other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "solver/places/PointGroups.h"

namespace {

TEST(GroupByPlace, NumbersPlacesInTheOrderOfTheirFirstPointAndListsEachPlacesPoints) {
  const std::vector<TPoint> points{{5, 5}, {-1, 2}, {5, 5}, {-1, 2}, {0, 0}, {5, 5}};
  const PointGroups groups = GroupByPlace(points);
  EXPECT_EQ(groups.places, (std::vector<TPoint>{{5, 5}, {-1, 2}, {0, 0}}));
  EXPECT_EQ(groups.members, (std::vector<std::vector<uint32_t>>{{0, 2, 5}, {1, 3}, {4}}));
  EXPECT_EQ(groups.groupOf, (std::vector<uint32_t>{0, 1, 0, 1, 2, 0}));
}

TEST(GroupByPlace, TellsApartPlacesThatDifferOnlyInSignOrOrder) {
  // The least int32_t is written as a difference because the literal 2147483648 is too large for
  // an int.
  const std::vector<TPoint> points{{1, 2}, {2, 1}, {-1, 2}, {1, -2}, {-2147483647 - 1, 0}, {0, 0}};
  EXPECT_EQ(GroupByPlace(points).places.size(), points.size());
}

}  // namespace
