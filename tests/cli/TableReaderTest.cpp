/*
 * Passes text to ReadPointTable through a string stream and checks either the points it returns or
 * the exact message of the Failure it throws. Read serves the tables that load and FailureOf those
 * that are refused; a stream buffer that throws covers errors of the device itself. The messages
 * appear here bare, without the program name and full stop that the command puts around them.
 */
#include <gtest/gtest.h>

#include <ios>
#include <sstream>
#include <streambuf>
#include <string>

#include "cli/TableReader.h"
#include "platform/core/Failure.h"

namespace {

PointTable Read(const std::string& text) {
  std::istringstream input(text);
  return ReadPointTable(input);
}

// A table that loads gives "no failure", so a missing error shows up as a wrong message.
// Exceptions of other types pass through and fail the test.
std::string FailureOf(const std::string& text) {
  try {
    Read(text);
  } catch (const Failure& failure) {
    return failure.Message();
  }
  return "no failure";
}

TEST(ReadPointTable, ReadsFourFieldsALine) {
  // Spaces and tabs in any mix separate fields, CR LF ends a line as LF does, and comments and
  // blank lines give no pair. The last line lacks a line end and still counts: $14 is 20, x0A is
  // 10, 0x1 is 1 and +2 is 2.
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
  EXPECT_EQ(FailureOf("# header\n1 2 3 2147483648\n"),
            "line 2, field 4: '2147483648' is not a valid integer value");
}

// At most 64 bytes of a field are shown, followed by its full size. The cut never splits a UTF-8
// character: 63 digits and a two-byte letter make 65 bytes, and since byte 64 is only half the
// letter, the text stops after 63.
TEST(ReadPointTable, ShowsABadFieldSafelyOnATerminal) {
  struct Case {
    const char* what;
    std::string field, shown;
  };
  // Some literals are split so that an escape does not swallow the next digit: \02 would be one
  // octal character and \xBF1 one hex escape. The length 3 is given because a C string would end
  // at the NUL.
  const Case cases[] = {
      {"a NUL",
       std::string("1\0"
                   "2",
                   3),
       "1\\02"},
      {"an escape sequence", "\x1b[31m5", "\\x1b[31m5"},
      {"a delete", "7\x7f", "7\\x7f"},
      {"a long field", std::string(100, '9'), std::string(64, '9') + "... (100 bytes)"},
      {"cut between characters", std::string(63, '1') + "щ",
       std::string(63, '1') + "... (65 bytes)"},
      {"Cyrillic as it is", "щ", "щ"},
      {"a byte-order mark, which shows nothing",
       "\xEF\xBB\xBF"
       "1",
       "\\ufeff1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FailureOf("1 2 3 " + c.field + "\n"),
              "line 1, field 4: '" + c.shown + "' is not a valid integer value")
        << c.what;
  }
}

TEST(ReadPointTable, RejectsLinesWithOtherThanFourFields) {
  EXPECT_EQ(FailureOf("1 2 3\n"), "line 1: expected 4 fields, found 3");
  EXPECT_EQ(FailureOf("1 2 3 4\n\n1 2 3 4 5\n"), "line 3: expected 4 fields, found 5");
}

TEST(ReadPointTable, RejectsATableWithoutPairs) {
  EXPECT_EQ(FailureOf(""), "no point pairs in the input");
  EXPECT_EQ(FailureOf("# only a comment\n\n"), "no point pairs in the input");
}

TEST(ReadPointTable, SkipsAUtf8MarkAndRefusesUtf16) {
  const PointTable table = Read("\xEF\xBB\xBF-60 40 40 20\r\n");
  ASSERT_EQ(table.red.size(), 1u);
  EXPECT_EQ(table.red[0], (TPoint{-60, 40}));
  // The length is passed because the text is full of NULs; the literal is split so that \06 and
  // \00 are not read as octal escapes.
  const std::string utf16(
      "\xFF\xFE-\0"
      "6\0"
      "0\0",
      8);
  EXPECT_EQ(FailureOf(utf16), "the input is UTF-16 text; save it as UTF-8 or plain text");
  // Taken as a C string, this ends at its NUL, so the reader gets only the bytes FE FF: the mark
  // alone is enough for the refusal.
  EXPECT_EQ(FailureOf("\xFE\xFF\0-"), "the input is UTF-16 text; save it as UTF-8 or plain text");
  // "1 2" with a NUL after each character, then "1 " with a NUL before each: both byte orders are
  // recognised without a mark.
  for (const std::string& unmarked : {std::string("1\0 \0"
                                                  "2\0",
                                                  6),
                                      std::string("\0"
                                                  "1\0 ",
                                                  4)})
    EXPECT_EQ(FailureOf(unmarked), "the input is UTF-16 text; save it as UTF-8 or plain text")
        << "without a mark";
  // Only one mark at the start is skipped; a second one belongs to the first field.
  EXPECT_EQ(FailureOf("\xEF\xBB\xBF\xEF\xBB\xBF"
                      "1 2 3 4\n"),
            "line 1, field 1: '\\ufeff1' is not a valid integer value")
      << "a second mark, shown";
}

TEST(ReadPointTable, RefusesALineLongerThanItsLimitAtOnce) {
  // The four numbers take 7 characters, and the spaces fill the line to exactly the limit.
  const std::string fits = "1 2 3 4" + std::string(kMaxLineLength - 7, ' ');
  EXPECT_EQ(Read(fits + "\n").red.size(), 1u) << "a line of just the limit";
  // The CR is one character past the limit here, yet it belongs to the line end and is not
  // counted.
  EXPECT_EQ(Read(fits + "\r\n" + fits + "\r\n").red.size(), 2u) << "and with CR LF";
  EXPECT_EQ(FailureOf("1 2 3 4\n" + fits + " \n"), "line 2: longer than 1048576 characters");
  EXPECT_EQ(FailureOf(std::string(3 * kMaxLineLength, '\0')),
            "line 1: longer than 1048576 characters")
      << "NUL bytes without a line end";
}

// A file that gives its first line, then fails to read, as a disk or a memory limit may.
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string text_;
};

TEST(ReadPointTable, PassesOnAReadErrorInsteadOfEndingThere) {
  FailingInput buffer("1 2 3 4\n5 6");
  std::istream input(&buffer);
  EXPECT_THROW(ReadPointTable(input), std::ios_base::failure);
}

}  // namespace
