#include <gtest/gtest.h>

#include <sstream>

#include "cli/PictureOutput.h"
#include "cli/SolveCommand.h"

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome Solve(const std::vector<std::string>& arguments, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunSolveCommand(arguments, in, out, err);
  return {status, out.str(), err.str()};
}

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
  for (int i = 0; i < 5793; ++i) table += "0 0 1 1\n";
  const Outcome run = Solve({}, table);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "redblue-solve: Out of memory.\n");
}

TEST(SolveCommand, ReportsBadInputWithAFullStopAndStatusOne) {
  const Outcome run = Solve({}, "1 2 3 4\n1 2 abc 4\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "redblue-solve: line 2, field 3: 'abc' is not a valid integer value.\n");
}

TEST(SolveCommand, ReportsAMissingFile) {
  const Outcome run = Solve({"/nonexistent/table.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "redblue-solve: Cannot open file /nonexistent/table.txt.\n");
}

TEST(SolveCommand, ExplainsTheFormat) {
  const Outcome run = Solve({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("red X  red Y  blue X  blue Y"), std::string::npos);
}

TEST(SolveCommand, RejectsUnknownOptionsAndSecondFiles) {
  EXPECT_EQ(Solve({"--frobnicate"}).status, 2);
  EXPECT_EQ(Solve({"a.txt", "b.txt"}).status, 2);
}

// A build without Qt says so at once, before it reads anything.
TEST(SolveCommand, SaysWhenThisBuildCannotDraw) {
  if (CanDrawPictures()) GTEST_SKIP() << "this build draws pictures";
  const Outcome run = Solve({"--picture", "plane.png"}, kStartUpTable);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, std::string("redblue-solve: ") + kCannotDrawMessage + "\n");
}

}  // namespace
