/*
 * Checks the words the plane gives for its dots and segments: PlaneHint for one pixel under the
 * pointer, PlaneDescription for the whole picture. Both take the red points, the blue points and
 * the way, which holds for each red point the index of its blue one from 0, while the texts count
 * from 1.
 */
#include <gtest/gtest.h>

#include "plane/PlaneHints.h"

namespace {

// The start-up table and its way 1-3;2-1;3-2;.
const PlaneMarks kStartUp = {
    {{-60, 40}, {20, -40}, {-20, -10}}, {{40, 20}, {-60, -40}, {60, 40}}, {2, 0, 1}};

TEST(PlaneHint, NamesTheDotsOrTheSegmentUnderThePointer) {
  struct Case {
    const char* name;
    PlaneMarks marks;
    int x, y;  // a pixel of the plane bitmap: (x + 200, 200 - y) for a point
    std::string hint;
  };
  // Blue 3 lies at pixel (260, 160) and its mark reaches 2 pixels from there, so 263 is one pixel
  // outside and still counts. Segment 1-3 runs along row 160: row 162 finds it, row 163 does not.
  const Case cases[] = {
      {"a red dot", kStartUp, 140, 160, "красная 1: (-60, 40)"},
      {"a blue dot, missed by a pixel", kStartUp, 263, 160, "синяя 3: (60, 40)"},
      {"a segment, with its length", kStartUp, 200, 160, "1-3: 120.0"},
      {"two pixels beside the segment", kStartUp, 200, 162, "1-3: 120.0"},
      {"three pixels beside it: nothing", kStartUp, 200, 163, ""},
      {"a segment's length to one decimal", {{{0, 0}}, {{10, 10}}, {0}}, 205, 195, "1-1: 14.1"},
      {"red and blue in one place",
       {{{0, 0}}, {{0, 0}}, {0}},
       200,
       200,
       "красная 1: (0, 0)\nсиняя 1: (0, 0)"},
      {"no segments before the solve", {kStartUp.red, kStartUp.blue, {}}, 200, 160, ""},
      {"empty paper", kStartUp, 10, 10, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaneHint(c.marks, c.x, c.y), c.hint) << c.name;
}

TEST(PlaneDescription, TellsEveryDotThenEverySegmentInTheTooltipsWords) {
  EXPECT_EQ(PlaneDescription(kStartUp),
            "красная 1: (-60, 40)\nсиняя 1: (40, 20)\n"
            "красная 2: (20, -40)\nсиняя 2: (-60, -40)\n"
            "красная 3: (-20, -10)\nсиняя 3: (60, 40)\n"
            "1-3: 120.0\n2-1: 63.2\n3-2: 50.0");
  // Red and blue take turns by number, and a red dot without a partner still gets its line.
  EXPECT_EQ(PlaneDescription({{kStartUp.red[0], kStartUp.red[1]}, {kStartUp.blue[0]}, {}}),
            "красная 1: (-60, 40)\nсиняя 1: (40, 20)\nкрасная 2: (20, -40)")
      << "a solve stopped by a bad cell: the dots drawn before it";
  EXPECT_EQ(PlaneDescription({}), "") << "no dots yet";
}

}  // namespace
