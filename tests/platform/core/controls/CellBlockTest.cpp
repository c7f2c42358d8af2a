/*
 * Checks the text form of a cell block in both directions: FormatCellBlock writes tabs between
 * cells and a line end after each row, and ParseCellBlock also accepts looser text.
 */
#include <gtest/gtest.h>

#include "platform/core/controls/CellBlock.h"

namespace {

TEST(CellBlock, FormatsOneLinePerRowWithTabsBetweenCells) {
  EXPECT_EQ(FormatCellBlock({{"-60", "40"}, {"", "x y"}}), "-60\t40\n\tx y\n");
  EXPECT_EQ(FormatCellBlock({}), "");
}

TEST(CellBlock, Parses) {
  struct Case {
    const char* name;
    std::string text;
    TCellBlock block;
  };
  // Each tab ends a cell, while a run of blanks between texts counts as one separator. Hence two
  // tabs in a row give an empty cell, but three blanks do not.
  const Case cases[] = {
      {"tabs keep empty cells", "1\t\t3\n", {{"1", "", "3"}}},
      {"blanks, runs of them", "  -60   40 40 20  \n", {{"-60", "40", "40", "20"}}},
      {"blanks and tabs mixed", "-60 40\t 40  20\n", {{"-60", "40", "40", "20"}}},
      {"blanks at a cell's ends go", " 1 \t2 \t \n", {{"1", "2", ""}}},
      {"no last line end", "1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
      {"CR LF", "1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
      {"empty and blank lines are skipped", "\n1\n\n  \r\n2\n\n", {{"1"}, {"2"}}},
      {"a line of tabs is a row of empty cells", "\t\n", {{"", ""}}},
      {"lines that begin with # are skipped", "# x\ty\n1 2\n#\n", {{"1", "2"}}},
      {"a # inside a line is a text", "1 #2\n", {{"1", "#2"}}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCellBlock(c.text), c.block) << c.name;
}

TEST(CellBlock, ReadsBackWhatItWrites) {
  // The empty cells at both ends of the second row survive because the tabs around them are
  // written.
  const TCellBlock block = {{"$28", "-0", "0x28", "+40"}, {"", "abc", "", ""}};
  EXPECT_EQ(ParseCellBlock(FormatCellBlock(block)), block);
  EXPECT_EQ(CellBlockWidth({{"1"}, {"1", "2", "3"}, {}}), 3u);
}

}  // namespace
