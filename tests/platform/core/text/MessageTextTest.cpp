/*
 * Checks how a message is cut, wrapped and copied for a message box, without any window or font.
 * WrapLines gets its measuring function as an argument, so the fixed-width one here makes every
 * expected break countable by hand. The shortening tests count characters, not bytes, which is why
 * they mix ASCII with two-byte and three-byte text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/text/MessageText.h"

namespace {

// Every character 10 pixels wide, a Cyrillic one (two bytes) too.
int Width(const std::string& text) {
  int characters = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
  // characters: "щ" is two bytes but adds one.
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return 10 * characters;
}

using Lines = std::vector<std::string>;

TEST(WrapLines, BreaksAtBlanksAndInsideAWordOnlyWhereItMust) {
  struct Case {
    const char* name;
    std::string message;
    int width;
    Lines lines;
  };
  // Widths divide by 10 to give characters a line. "x 1-2;3-4;" is exactly 10 characters and so
  // still fits 100 pixels, while "52-89;" needs 60 and is broken inside the pair at 30. Even a
  // width below one character must yield one a line, and an empty message gives one empty line,
  // not none.
  const Case cases[] = {
      {"fits", "отрезки 1-1;", 200, {"отрезки 1-1;"}},
      {"at the blank", "отрезки 1-1;", 90, {"отрезки", "1-1;"}},
      {"a word too long alone", "'7777777777' is", 50, {"'7777", "77777", "7' is"}},
      {"words fill each line", "aa bb cc dd", 50, {"aa bb", "cc dd"}},
      {"a line end breaks",
       "System Error.  Code: 5.\r\nAccess",
       300,
       {"System Error.  Code: 5.", "Access"}},
      {"narrower than a character: one a line", "абв", 5, {"а", "б", "в"}},
      {"pairs break after their ;",
       "суммы 1-2;52-89;100-3;",
       110,
       {"суммы 1-2;", "52-89;", "100-3;"}},
      {"pairs fill each line", "x 1-2;3-4;5-6;7-8;", 100, {"x 1-2;3-4;", "5-6;7-8;"}},
      {"a pair wider than the line", "52-89;1-1;", 30, {"52-", "89;", "1-1", ";"}},
      {"two blanks", "a  b", 100, {"a  b"}},
      {"nothing", "", 100, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapLines(c.message, c.width, Width), c.lines) << c.name;
}

TEST(ShownMessage, ShowsAllOfAMessageUpToItsLimitAndSaysHowLongALongerOneIs) {
  const auto repeated = [](const std::string& character, size_t times) {
    std::string text;
    for (size_t k = 0; k < times; ++k) text += character;
    return text;
  };
  struct Case {
    const char* what;
    std::string message, shown;
  };
  // The limit itself is shown whole; one character more brings the suffix, which gives the length
  // of the full message, grouped in thousands. The "щ" case would fail if the limit were counted
  // in bytes.
  const Case cases[] = {
      {"short", "'abc' is not a valid integer value.", "'abc' is not a valid integer value."},
      {"just the limit", std::string(kShownCharacters, '7'), std::string(kShownCharacters, '7')},
      {"one past it", std::string(kShownCharacters + 1, '7'),
       std::string(kShownCharacters, '7') + "... (20,001 characters)"},
      {"a 10 MB cell", std::string(10485760, '7'),
       std::string(kShownCharacters, '7') + "... (10,485,760 characters)"},
      {"cut between characters", repeated("щ", kShownCharacters + 1),
       repeated("щ", kShownCharacters) + "... (20,001 characters)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownMessage(c.message), c.shown) << c.what;
}

TEST(TextStart, CutsBetweenCharactersOnly) {
  EXPECT_EQ(TextStart("-60", 1000), "-60");
  EXPECT_EQ(TextStart("щщщ", 2), "щщ");
  // The literal is split because "\xACb" would be read as one longer hex escape. Two characters
  // here are four bytes.
  EXPECT_EQ(TextStart("a\xE2\x82\xAC"
                      "b",
                      2),
            "a\xE2\x82\xAC")
      << "a three-byte character";
  EXPECT_EQ(ShownText(std::string(1500, '7'), kCellShownCharacters),
            std::string(1000, '7') + "... (1,500 characters)");
}

TEST(CopiedBoxText, PutsTheCaptionAndTheMessageOnOneLineEach) {
  EXPECT_EQ(CopiedBoxText("Redblue", "отрезки для минимальной суммы 1-1;"),
            "Redblue\nотрезки для минимальной суммы 1-1;\n");
  // The line end inside the message becomes a single blank, so that the copy keeps to two lines.
  EXPECT_EQ(CopiedBoxText("Redblue", "System Error.  Code: 5.\r\nAccess is denied"),
            "Redblue\nSystem Error.  Code: 5. Access is denied\n");
}

}  // namespace
