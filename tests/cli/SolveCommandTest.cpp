/*
 * Calls the solve command in-process over string streams and compares its exit status, standard
 * output and standard error, mostly to the last character. Solve gathers the three results of a
 * run into an Outcome; tests that need a broken stream or a picture hook call RunSolveCommand
 * themselves. Status 0 goes with an answer, 1 with input or output that fails, and 2 with a
 * request refused as it stands. A clock that moves only when it is looked at makes the progress
 * line appear without a long wait.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ios>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/PictureOutput.h"
#include "cli/SolveCommand.h"
#include "platform/core/Failure.h"
#include "platform/core/system/FilePath.h"
#include "tests/support/ProcessId.h"
#include "tests/support/RandomTables.h"

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

// By default the input is empty and the terminal is a default-constructed ProgressTerminal, under
// which no progress is expected on standard error. Both output streams are fresh for each call, so
// nothing carries over from one run to the next.
Outcome Solve(const std::vector<std::string>& arguments, const std::string& input = "",
              const ProgressTerminal& terminal = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunSolveCommand(arguments, in, out, err, terminal);
  return {status, out.str(), err.str()};
}

// Each line is red X, red Y, blue X, blue Y. The best pairing joins red 1 (-60, 40) to blue 3 (60,
// 40), 120 long; red 2 (20, -40) to blue 1 (40, 20), sqrt(400 + 3600) = 63.2455...; and red 3
// (-20, -10) to blue 2 (-60, -40), 50 long. That gives "1-3;2-1;3-2;" with numbers counted from 1,
// and the total 233.2455...
const char* const kStartUpTable = "-60 40 40 20\n20 -40 -60 -40\n-20 -10 60 40\n";

TEST(SolveCommand, PrintsThePairsAndTheTotal) {
  const Outcome run = Solve({}, kStartUpTable);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "1-3;2-1;3-2;\n233.24555320336759\n");
  EXPECT_EQ(run.err, "");
}

TEST(SolveCommand, PrintsItsVersion) {
  const Outcome run = Solve({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("redblue-solve ") + REDBLUE_VERSION + "\n");
}

TEST(SolveCommand, ReportsMoreThanItCanHoldAsOutOfMemory) {
  std::string table;
  // Each row is well formed, so only their number can make this run fail.
  for (int i = 0; i < 1000001; ++i) table += "0 0 1 1\n";
  const Outcome run = Solve({}, table);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "redblue-solve: Out of memory.\n");
}

TEST(SolveCommand, ReportsBadInputWithAFullStopAndStatusOne) {
  const Outcome run = Solve({}, "1 2 3 4\n1 2 abc 4\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // The table reader's own message has no full stop; the command adds the program name in front
  // and the full stop behind.
  EXPECT_EQ(run.err, "redblue-solve: line 2, field 3: 'abc' is not a valid integer value.\n");
}

TEST(SolveCommand, ReportsAMissingFileOrAFolder) {
  // The command takes its arguments as UTF-8 bytes in a std::string, and a u8string does not
  // convert to one by itself, so the bytes are copied across.
  const std::u8string name = std::filesystem::temp_directory_path().u8string();
  const std::string folder(name.begin(), name.end());
  struct Case {
    std::string file, message;
  };
  // On POSIX systems a folder can often be opened like a file and only reading it fails, so the
  // folder is a case of its own that must give the same message.
  const Case cases[] = {
      {"/nonexistent/table.txt", "Cannot open file /nonexistent/table.txt."},
      {folder, "Cannot open file " + folder + "."},
  };
  for (const Case& c : cases) {
    const Outcome run = Solve({c.file});
    EXPECT_EQ(run.status, 1) << c.file;
    EXPECT_EQ(run.out, "") << c.file;
    EXPECT_EQ(run.err, "redblue-solve: " + c.message + "\n");
  }
}

// Input that fails to read part way, as a disk or a memory limit may make it.
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(std::string text) : text_(std::move(text)) {
    // The get area has to point into the member, which is initialised by now; the parameter has
    // been moved from and dies with the constructor.
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // Called once the text is used up. Stream input functions catch what a buffer throws and just
  // set badbit, unless the stream's exception mask asks for it, so a reader that only looks for
  // the end of its loop would take this for the end of input.
  int_type underflow() override {
    throw std::ios_base::failure("reading", std::error_code(EIO, std::generic_category()));
  }

 private:
  std::string text_;
};

// Output that takes nothing, as a full disk does.
class FullOutput : public std::streambuf {
 protected:
  // The buffer has no put area, so the very first character arrives here. Returning eof sets
  // badbit on the stream, which carries no reason with it; errno supplies the one the message
  // quotes.
  int_type overflow(int_type) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
};

TEST(SolveCommand, AReadOrWriteErrorIsAnErrorAndNoAnswer) {
  // All three lines are complete before the error comes, so treating it as the end of input would
  // print a full answer.
  FailingInput failing(kStartUpTable);
  std::istream failingIn(&failing);
  std::ostringstream out, err;
  EXPECT_EQ(RunSolveCommand({}, failingIn, out, err), 1);
  EXPECT_EQ(out.str(), "") << "the lines before the error are not solved";
  EXPECT_EQ(err.str(), "redblue-solve: Cannot read standard input: " +
                           std::generic_category().message(EIO) + ".\n");

  std::istringstream in(kStartUpTable);
  FullOutput full;
  std::ostream fullOut(&full);
  std::ostringstream fullErr;
  EXPECT_EQ(RunSolveCommand({}, in, fullOut, fullErr), 1);
  // Unlike the messages for failed reading, this one ends without a full stop.
  EXPECT_EQ(fullErr.str(),
            "redblue-solve: write error: " + std::generic_category().message(ENOSPC) + "\n");
}

// A name outside the ANSI code pages, as a Windows user may give one.
TEST(SolveCommand, ReadsAFileWhoseNameIsNotAscii) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("redblue-solve-" + ProcessId());
  std::filesystem::create_directories(folder);
  const std::u8string name = (folder / PathFromUtf8("точки €.txt")).u8string();
  const std::string path(name.begin(), name.end());
  // The temporary stream is closed at the end of this statement, so the table is on disk before
  // the command opens it.
  std::ofstream(PathFromUtf8(path), std::ios::binary) << kStartUpTable;
  const Outcome run = Solve({path});
  std::filesystem::remove_all(folder);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "1-3;2-1;3-2;\n233.24555320336759\n");
}

TEST(SolveCommand, ExplainsTheFormat) {
  const Outcome run = Solve({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("red X  red Y  blue X  blue Y"), std::string::npos);
}

TEST(SolveCommand, RejectsUnknownOptionsSecondFilesAndABackgroundWithoutAPicture) {
  EXPECT_EQ(Solve({"--frobnicate"}).status, 2);
  // A file that cannot be opened gives status 1, so 2 shows that the second name was refused
  // first.
  EXPECT_EQ(Solve({"a.txt", "b.txt"}).status, 2);
  const Outcome run = Solve({"--background", "1.bmp"}, kStartUpTable);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // Only the first line is compared, which leaves the command free to print more below it.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "redblue-solve: --background is for --picture");
}

// Any count from 1 to 256 gives the same answer; anything else is a bad command line.
TEST(SolveCommand, TakesAThreadCountFromOneTo256) {
  for (const char* count : {"1", "2", "256"}) {
    const Outcome run = Solve({"--threads", count}, kStartUpTable);
    EXPECT_EQ(run.status, 0) << count;
    EXPECT_EQ(run.out, "1-3;2-1;3-2;\n233.24555320336759\n") << count;
  }
  // The refused values lie on either side of the range (0, 257, -3), have a tail (2x), or are
  // empty or absent. "0008" would read as 8, which is in range, so the spelling counts as well as
  // the value.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--threads"},
                                             {"--threads", "0"},
                                             {"--threads", "257"},
                                             {"--threads", "-3"},
                                             {"--threads", "2x"},
                                             {"--threads", ""},
                                             {"--threads", "0008"}}) {
    const Outcome run = Solve(arguments, kStartUpTable);
    EXPECT_EQ(run.status, 2) << arguments.back();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              "redblue-solve: --threads takes a whole number from 1 to 256");
  }
}

// Writes the points in the column order the reader expects. Both vectors are indexed by the red
// count, so they must be equally long.
std::string TableText(const PointTable& table) {
  std::string text;
  for (size_t i = 0; i < table.red.size(); ++i) {
    text += std::to_string(table.red[i].X) + ' ' + std::to_string(table.red[i].Y) + ' ' +
            std::to_string(table.blue[i].X) + ' ' + std::to_string(table.blue[i].Y) + '\n';
  }
  return text;
}

// A clock on which every look takes 0.4 s, so that the solve seems long without being so.
ProgressTerminal SlowTerminal(bool isTerminal, int columns = 80) {
  // The time is shared because the clock may be copied along with the terminal: every copy moves
  // the same time on, 0.4 at the first look, 0.8 at the second, 1.2 at the third.
  auto seconds = std::make_shared<double>(0.0);
  return {isTerminal, [seconds] { return *seconds += 0.4; }, columns};
}

// Progress goes to standard error only when it is a terminal and --quiet is not given, and
// never mixes with the answer on standard output.
TEST(SolveCommand, ShowsTheProgressOfLongSolvesOnATerminalOnly) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    bool isTerminal, shows;
  };
  const Case cases[] = {
      {"terminal", {}, true, true},
      {"quiet", {"--quiet"}, true, false},
      {"pipe", {}, false, false},
  };
  const std::string table = TableText(RandomPairs(8, 800, -100000, 100000));
  // The answer without progress is the yardstick: showing or silencing progress must not change a
  // character of it.
  const Outcome plain = Solve({}, table);
  for (const Case& c : cases) {
    const Outcome run = Solve(c.arguments, table, SlowTerminal(c.isTerminal));
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(run.out, plain.out) << c.name;
    if (c.shows) {
      // rfind with position 0 tests only the very start of the text, so this means "begins with".
      EXPECT_EQ(run.err.rfind("\rredblue-solve: level of 800 pairs, pricing round ", 0), 0u)
          << run.err;
      EXPECT_EQ(run.err.back(), '\n') << "the line is ended";
    } else {
      EXPECT_EQ(run.err, "") << c.name;
    }
  }
}

// After the pricing rounds, the tie rule tells how many rows it has settled, so that a long one
// does not look stuck.
TEST(SolveCommand, ShowsTheRowsTheTieRuleHasSettled) {
  const std::string table = TableText(RandomPairs(9, 2100, -100000, 100000));
  const Outcome run = Solve({}, table, SlowTerminal(true, 132));
  EXPECT_EQ(run.status, 0);
  // The last pricing redraw is compared with the first one that has all rows settled, so no
  // pricing may follow it. If no pricing line was shown, rfind gives npos, the largest value, and
  // the comparison below fails.
  const size_t pricing = run.err.rfind("\rredblue-solve: level of 2100 pairs, pricing round ");
  const size_t ties = run.err.find("\rredblue-solve: ties, 2100 of 2100 rows settled, ");
  ASSERT_NE(ties, std::string::npos) << run.err;
  EXPECT_LT(pricing, ties);
}

// Each redraw fits the terminal's width, short of its last column, so none wraps to a new line.
TEST(SolveCommand, TheProgressLineFitsTheTerminal) {
  const std::string table = TableText(RandomPairs(8, 800, -100000, 100000));
  for (const int columns : {80, 40, 132}) {
    const Outcome run = Solve({}, table, SlowTerminal(true, columns));
    ASSERT_EQ(run.err.front(), '\r') << columns;
    size_t redraws = 0;
    // Each pass takes the text between one carriage return and the next line control. At 80
    // columns it must be exactly 79 characters: a longer one could wrap, and a shorter one would
    // leave the tail of the previous redraw on the screen.
    for (size_t at = 0; (at = run.err.find('\r', at)) != std::string::npos; ++at, ++redraws) {
      const size_t end = run.err.find_first_of("\r\n", at + 1);
      EXPECT_EQ(end - at - 1, static_cast<size_t>(columns - 1)) << columns;
    }
    // Without this, a run that showed nothing would pass the loop unnoticed.
    EXPECT_GT(redraws, 0u);
  }
}

// A build without a toolkit says so at once, before it reads anything.
TEST(SolveCommand, SaysWhenThisBuildCannotDraw) {
  const Outcome run = Solve({"--picture", "plane.png"}, kStartUpTable);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, std::string("redblue-solve: ") + kCannotDrawMessage + "\n");
}

// Drawing that cannot start (the picture module missing) is found before the table is read.
TEST(SolveCommand, FailsBeforeReadingWhenThePictureCannotBeDrawn) {
  PictureOutput pictures;
  // Stands in for a drawing module that fails to start; the command must turn the Failure into its
  // usual message and status 1.
  pictures.prepare = [] { throw Failure("Cannot find the picture module"); };
  pictures.write = [](const PointTable&, const TWayArr&, const std::string&, const std::string&) {
    ADD_FAILURE() << "nothing is drawn";
  };
  // The input is no table on purpose. Had it been read first, the message would name a line of it
  // instead of the picture module.
  std::istringstream in("not a table\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSolveCommand({"--picture", "plane.png"}, in, out, err, {}, pictures), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "redblue-solve: Cannot find the picture module.\n");
}

}  // namespace
