/*
 * Feeds short texts to the table reader and checks either the points it returns or the message of
 * the Failure it throws.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/PointTable.h"
#include "platform/core/Failure.h"

namespace {

PointTable Read(const std::string& text) {
  std::istringstream input(text);
  return ReadPointTable(input);
}

// The fallback text equals none of the expected messages, so a bad table that is accepted fails
// its test.
std::string FailureOf(const std::string& text) {
  try {
    Read(text);
  } catch (const Failure& failure) {
    return failure.Message();
  }
  return "no failure";
}

TEST(ReadPointTable, ReadsFourFieldsALine) {
  // The last line mixes number forms, $14 = 20, x0A = 10, 0x1 = 1 and +2 = 2, and ends without a
  // newline.
  const PointTable table =
      Read("-60 40 40 20\n20\t-40 \t-60  -40\r\n# a comment\n\n  \t\n$14 x0A 0x1 +2");
  ASSERT_EQ(table.red.size(), 3u);
  EXPECT_EQ(table.red[0], (TPoint{-60, 40}));
  EXPECT_EQ(table.blue[0], (TPoint{40, 20}));
  EXPECT_EQ(table.red[1], (TPoint{20, -40}));
  EXPECT_EQ(table.blue[1], (TPoint{-60, -40}));
  EXPECT_EQ(table.red[2], (TPoint{20, 10}));
  EXPECT_EQ(table.blue[2], (TPoint{1, 2}));
}

TEST(ReadPointTable, NamesTheLineAndFieldOfABadNumber) {
  EXPECT_EQ(FailureOf("1 2 3 4\n1 2 abc 4\n"),
            "line 2, field 3: 'abc' is not a valid integer value");
  // 2147483648 is 2^31, one above the largest signed 32-bit value; the comment line still counts
  // in the line number.
  EXPECT_EQ(FailureOf("# header\n1 2 3 2147483648\n"),
            "line 2, field 4: '2147483648' is not a valid integer value");
}

TEST(ReadPointTable, RejectsLinesWithOtherThanFourFields) {
  EXPECT_EQ(FailureOf("1 2 3\n"), "line 1: expected 4 fields, found 3");
  EXPECT_EQ(FailureOf("1 2 3 4\n\n1 2 3 4 5\n"), "line 3: expected 4 fields, found 5");
}

TEST(ReadPointTable, RejectsATableWithoutPairs) {
  EXPECT_EQ(FailureOf(""), "no point pairs in the input");
  EXPECT_EQ(FailureOf("# only a comment\n\n"), "no point pairs in the input");
}

}  // namespace
