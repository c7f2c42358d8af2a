/*
 * Checks the integer arithmetic that fits a fixed window layout to a screen. A scale is a ratio of
 * two text heights, applied to boxes and single lengths; font heights follow the dpi instead, and
 * a finished window is last moved or cut to fit an area. The expected numbers pin down the
 * rounding, where one pixel off would show.
 */
#include <gtest/gtest.h>

#include "platform/core/controls/ScreenScale.h"

namespace {

TEST(ScreenScale, ScalesTheLayoutByTheFontsTextHeights) {
  // The main window's panel, N box and button on screens whose font measures 13 (96 dpi), 16,
  // 20 and 25 pixels high.
  struct Case {
    int screenHeight;
    ControlBox panel, edit, button;
  };
  const Case cases[] = {
      {13, {403, 0, 185, 401}, {8, 24, 41, 21}, {104, 336, 75, 25}},
      {16, {496, 0, 228, 494}, {10, 30, 50, 26}, {128, 414, 92, 31}},
      {20, {620, 0, 285, 617}, {12, 37, 63, 32}, {160, 517, 115, 38}},
      {25, {775, 0, 356, 771}, {15, 46, 79, 40}, {200, 646, 144, 48}},
  };
  // The ratio is the measured height over the design's 13: at 16, a left edge of 8 gives 8 * 16 /
  // 13 = 9.85, so 10, and a width of 185 gives 227.7, so 228. At 13 the scale changes nothing.
  for (const Case& c : cases) {
    const LayoutScale scale = ScaleFromTextHeights(13, c.screenHeight);
    EXPECT_EQ(scale.Changes(), c.screenHeight != 13);
    EXPECT_EQ(ScaleBox({403, 0, 185, 401}, scale), c.panel) << c.screenHeight;
    EXPECT_EQ(ScaleBox({8, 24, 41, 21}, scale), c.edit) << c.screenHeight;
    EXPECT_EQ(ScaleBox({104, 336, 75, 25}, scale), c.button) << c.screenHeight;
  }
}

TEST(ScreenScale, RoundsHalvesAwayFromZeroAndKeepsAnUnknownHeight) {
  const LayoutScale half{3, 2};
  // 3 * 3 / 2 is 4.5 and becomes 5; the negative length mirrors it, where plain integer division
  // would give -4.
  EXPECT_EQ(ScaleLength(3, half), 5);
  EXPECT_EQ(ScaleLength(-3, half), -5);
  EXPECT_EQ(ScaleLength(-11, {20, 13}), -17) << "a font height";
  EXPECT_FALSE(ScaleFromTextHeights(0, 20).Changes());
  EXPECT_FALSE(ScaleFromTextHeights(13, -1).Changes());
}

TEST(ScreenScale, KeepsAFontsPointSizeOnEveryScreen) {
  struct Case {
    int dpi, height;
  };
  // 8 points: 11 pixels at 96 dpi; 0 dpi is a screen that does not say.
  const Case cases[] = {{96, -11}, {120, -14}, {144, -17}, {192, -22}, {0, -11}};
  // Heights are negative and scale by dpi / 96: at 144 dpi, 11 * 1.5 = 16.5 rounds away from zero
  // to -17. At 0 dpi the height is kept.
  for (const Case& c : cases) EXPECT_EQ(FontHeightOnScreen(-11, c.dpi), c.height) << c.dpi;
}

TEST(FitInArea, MovesAndShrinksAWindowOntoTheScreen) {
  const ControlBox screen{0, 0, 1280, 770};
  struct Case {
    const char* what;
    ControlBox window, fitted;
  };
  // A window is moved before it is shrunk: 900 becomes 1280 - 596 = 684 with the width kept. A
  // side is cut when it exceeds the area, as 829 to 770.
  const Case cases[] = {
      {"fits: stays", {164, 119, 596, 428}, {164, 119, 596, 428}},
      {"past the bottom right: moved", {900, 500, 596, 428}, {684, 342, 596, 428}},
      {"left of the screen: moved", {-50, -20, 596, 428}, {0, 0, 596, 428}},
      {"twice the design: moved and lower", {164, 119, 1184, 829}, {96, 0, 1184, 770}},
      {"larger both ways", {10, 10, 2000, 1000}, {0, 0, 1280, 770}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitInArea(c.window, screen), c.fitted) << c.what;
  EXPECT_EQ(FitInArea({0, 0, 100, 100}, {1280, 40, 800, 600}), (ControlBox{1280, 40, 100, 100}))
      << "a second screen's area";
}

}  // namespace
