#include <gtest/gtest.h>

#include "platform/widgets/ApplicationTitle.h"

namespace {

struct TitleCase {
  const char* path;
  const char* title;
};

TEST(ApplicationTitle, FollowsTheFileNameRule) {
  const TitleCase cases[] = {
      {"/usr/bin/redblue", "Redblue"},
      {"redblue", "Redblue"},
      {"/opt/POINTS.EXE", "Points"},     // cut at the first full stop, the rest lowered
      {"/opt/red.blue.tar.gz", "Red"},   // the first full stop, not the last
      {"/home/a.b/rEDbLUE", "Redblue"},  // a full stop in the folder does not count
      {"/opt/КРАСНЫЙ.bin", "Красный"},   // lower case beyond ASCII too
      {"/opt/x", "X"},
      {"/opt/.hidden", ""},  // nothing before the first full stop
  };
  for (const TitleCase& c : cases)
    EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.path)).toStdString(), c.title) << c.path;
}

}  // namespace
