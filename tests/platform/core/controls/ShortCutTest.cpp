/*
 * Checks which key and modifier combinations make a shortcut, and how a shortcut is spelled for
 * display.
 */
#include <gtest/gtest.h>

#include "platform/core/controls/ShortCut.h"

namespace {

TEST(ShortCut, IsALetterWithCtrlAndNeverWithAlt) {
  struct Case {
    int key;
    bool ctrl, shift, alt;
    TShortCut expected;
  };
  // An empty TShortCut stands for no shortcut. 0x70 is also the code of 'p', so accepting small
  // letters as well as capitals would turn F1 into a shortcut.
  const Case cases[] = {
      {'S', true, false, false, {'S', false}},
      {'C', true, true, false, {'C', true}},
      {'S', false, false, false, {}},
      {'S', true, false, true, {}},
      {'1', true, false, false, {}},
      {0x70, true, false, false, {}},  // F1 on Windows, whose code is a small letter's
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortCutOf(c.key, c.ctrl, c.shift, c.alt), c.expected) << c.key;
}

TEST(ShortCut, IsWrittenAsTheDesktopWritesIt) {
  EXPECT_EQ(ShortCutText({'C', true}), "Ctrl+Shift+C");
  EXPECT_EQ(ShortCutText({'S', false}), "Ctrl+S");
  EXPECT_EQ(ShortCutText({}), "");
}

}  // namespace
