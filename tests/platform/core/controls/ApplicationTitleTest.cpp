#include <gtest/gtest.h>

#include <vector>

#include "platform/core/controls/ApplicationTitle.h"

namespace {

struct TitleCase {
  const char* path;
  const char* title;
};

TEST(ApplicationTitle, FollowsTheFileNameRule) {
  std::vector<TitleCase> cases = {
      {"/usr/bin/redblue", "Redblue"},
      {"redblue", "Redblue"},
      {"/opt/POINTS.EXE", "Points"},     // cut at the first full stop, the rest lowered
      {"/opt/red.blue.tar.gz", "Red"},   // the first full stop, not the last
      {"/home/a.b/rEDbLUE", "Redblue"},  // a full stop in the folder does not count
      {"/opt/КРАСНЫЙ.bin", "Красный"},   // lower case beyond ASCII too
      {"/opt/ёЛКА", "Ёлка"},             // the Cyrillic letters outside the basic 32
      {"/opt/ÉTÉ", "Été"},               // Latin-1
      {"/opt/ΣΗΜΕΙΑ", "Σημεια"},         // Greek
      {"/opt/1st", "1st"},               // no letter first: nothing to raise
      {"/opt/x", "X"},
      {"/opt/.hidden", ""},  // nothing before the first full stop
  };
#ifdef _WIN32
  cases.push_back({"C:\\Program Files\\redblue\\REDBLUE.EXE", "Redblue"});
  cases.push_back({"C:\\a.b\\Points.exe", "Points"});
#else
  cases.push_back({"/opt/odd\\NAME", "Odd\\name"});  // a backslash is part of a Linux name
#endif
  for (const TitleCase& c : cases) EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
}

}  // namespace
