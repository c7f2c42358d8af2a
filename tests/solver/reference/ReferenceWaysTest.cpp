/*
 * Checks the helpers that copy, search and list ways. FillWays appends to its list every
 * permutation that continues the given beginning, in lexicographic order, so callers must pass an
 * empty list to get those ways alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "solver/reference/ReferenceWays.h"

TEST(CopyWay, ReplacesTheDestinationWithStorageOfItsOwn) {
  const TWayArr source{2, 0, 1};
  for (TWayArr destination : {TWayArr{7, 7, 7, 7}, TWayArr{7}, TWayArr{}}) {
    CopyWay(destination, source);
    EXPECT_EQ(destination, source) << "the length too, whether it was longer or shorter";
    // Writing to the copy would show in the source if the two shared storage.
    destination[0] = 9;
    EXPECT_EQ(source[0], 2) << "storage of its own";
  }
}

TEST(InWay, FindsOnlyValuesThatAreThere) {
  EXPECT_FALSE(InWay({}, 0));
  EXPECT_TRUE(InWay({3, 1, 4}, 4));
  EXPECT_FALSE(InWay({3, 1, 4}, 2));
}

TEST(FillWays, ListsAllPermutationsInLexicographicOrder) {
  TMatrix ways;
  FillWays({}, 3, ways);
  const TMatrix expected{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  EXPECT_EQ(ways, expected);
}

TEST(FillWays, ForFourPointsListsTwentyFourWays) {
  TMatrix ways;
  FillWays({}, 4, ways);
  ASSERT_EQ(ways.size(), 24u);
  EXPECT_EQ(ways.front(), (TWayArr{0, 1, 2, 3}));
  EXPECT_EQ(ways.back(), (TWayArr{3, 2, 1, 0}));
  EXPECT_TRUE(std::is_sorted(ways.begin(), ways.end()));
}

TEST(FillWays, CompletesAPartialWayAfterTheWaysAlreadyListed) {
  TMatrix ways{{9, 9, 9}};
  const TWayArr partial{1};
  FillWays(partial, 3, ways);
  // After 1 the values 0 and 2 remain, in two orders; the listed way and the beginning itself must
  // stay untouched.
  const TMatrix expected{{9, 9, 9}, {1, 0, 2}, {1, 2, 0}};
  EXPECT_EQ(ways, expected);
  EXPECT_EQ(partial, (TWayArr{1}));
}

TEST(FillWays, WithNoPointsListsOneEmptyWay) {
  TMatrix ways;
  FillWays({}, 0, ways);
  // An empty beginning is already complete here, matching 0! = 1.
  EXPECT_EQ(ways, (TMatrix{TWayArr{}}));
}
