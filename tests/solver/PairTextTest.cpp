/*
 * Pins the text form of a way: each zero-based entry becomes a one-based red-blue pair closed by a
 * semicolon, and an empty way gives empty text.
 */
#include <gtest/gtest.h>

#include "solver/PairText.h"

TEST(PairText, ListsRedThenBlueNumbersFromOne) {
  EXPECT_EQ(PairText({2, 0, 1}), "1-3;2-1;3-2;");
  EXPECT_EQ(PairText({0}), "1-1;");
  EXPECT_EQ(PairText({}), "");
}

TEST(PairText, WritesLargeNumbersWithoutPadding) {
  TWayArr way(100);
  for (size_t i = 0; i < 100; ++i) way[i] = static_cast<int32_t>(99 - i);
  const std::string text = PairText(way);
  EXPECT_EQ(text.substr(0, 14), "1-100;2-99;3-9");
  EXPECT_EQ(text.substr(text.size() - 7), ";100-1;");
}
