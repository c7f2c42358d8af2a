/*
 * Checks the arithmetic behind a form: where aligned controls go when the window changes size,
 * which control the Tab key reaches next, and where a bitmap lies within its control. The
 * functions take plain numbers and structs, so no window is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/controls/FormLayout.h"

namespace {

TEST(AlignControls, KeepsThePanelAtTheRightAndGivesTheImageTheRest) {
  const std::vector<AlignedControl> form = {
      {alClient, {0, 0, 403, 401}}, {alRight, {403, 0, 185, 401}}, {alNone, {5, 6, 7, 8}}};
  struct Case {
    int width, height;
    ControlBox image, panel;
  };
  // The right-aligned panel keeps its 185 pixels and the image gets the rest: 1000 - 185 = 815. At
  // a width of 100 the panel begins at -85, and the image's width stops at 0 instead of going
  // negative.
  const Case cases[] = {
      {588, 401, {0, 0, 403, 401}, {403, 0, 185, 401}},   // as designed
      {1000, 700, {0, 0, 815, 700}, {815, 0, 185, 700}},  // wider and taller
      {100, 50, {0, 0, 0, 50}, {-85, 0, 185, 50}},        // narrower than the panel
  };
  for (const Case& c : cases) {
    const std::vector<ControlBox> boxes = AlignControls(c.width, c.height, form);
    EXPECT_EQ(boxes[0], c.image) << c.width;
    EXPECT_EQ(boxes[1], c.panel) << c.width;
    EXPECT_EQ(boxes[2], (ControlBox{5, 6, 7, 8})) << "an unaligned control stays";
  }
}

TEST(TabCycle, VisitsSiblingsByTabOrderEachBeforeItsChildren) {
  // The main window: the image (no stop), the panel (no stop, order 0) holding the up-down (no
  // stop), the N box (1), the table (2) and the button (3), made in another order.
  const std::vector<TabEntry> controls = {
      {-1, 0, false},  // 0: image
      {-1, 0, false},  // 1: panel
      {1, 1, true},    // 2: N box
      {1, 0, false},   // 3: up-down
      {1, 3, true},    // 4: button
      {1, 2, true},    // 5: table
  };
  const std::vector<int> cycle = TabCycle(controls);
  EXPECT_EQ(cycle, (std::vector<int>{2, 5, 4}));
  EXPECT_EQ(NextTabStop(cycle, 2, true), 5);
  EXPECT_EQ(NextTabStop(cycle, 4, true), 2) << "round to the first";
  EXPECT_EQ(NextTabStop(cycle, 2, false), 4) << "Shift+Tab from the first";
  // Index 3 is not in the cycle, so going forward enters at its first stop and going back at its
  // last.
  EXPECT_EQ(NextTabStop(cycle, 3, true), 2) << "from a control that is no stop";
  EXPECT_EQ(NextTabStop(cycle, 3, false), 4);
  EXPECT_EQ(NextTabStop({}, 0, true), -1);
}

TEST(BitmapPlace, CentresWithTheOddPixelToTheRightOrCutsOnBothSides) {
  struct Case {
    const char* name;
    int controlWidth, controlHeight, bitmapWidth, bitmapHeight;
    bool center, stretch, proportional;
    ControlBox place;
  };
  // Centring halves the difference and drops the fraction towards zero: (404 - 401) / 2 is 1, and
  // (300 - 401) / 2 is -50. In proportion, the smaller of 400 / 10 and 100 / 20 decides: a scale
  // of 5 gives 50 x 100, centred at 175.
  const Case cases[] = {
      {"the designed size: one pixel either side",
       403,
       401,
       401,
       401,
       true,
       false,
       false,
       {1, 0, 401, 401}},
      {"an odd pixel falls to the right and bottom",
       404,
       402,
       401,
       401,
       true,
       false,
       false,
       {1, 0, 401, 401}},
      {"larger: cut on both sides", 300, 200, 401, 401, true, false, false, {-50, -100, 401, 401}},
      {"not centred: the top-left corner",
       403,
       401,
       401,
       401,
       false,
       false,
       false,
       {0, 0, 401, 401}},
      {"stretched", 403, 401, 10, 20, false, true, false, {0, 0, 403, 401}},
      {"stretched in proportion", 400, 100, 10, 20, true, true, true, {175, 0, 50, 100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BitmapPlace(c.controlWidth, c.controlHeight, c.bitmapWidth, c.bitmapHeight, c.center,
                          c.stretch, c.proportional),
              c.place)
        << c.name;
  }
}

}  // namespace
