/*
 * Draws pen lines into small buffers and compares them, as text pictures, with the expected
 * shapes. Each case starts from a fresh 7 by 7 sheet of paper, so what shows is the work of one
 * call. The last test turns to ends far outside the buffer and to a buffer without pixels.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/image/PenDrawing.h"

namespace {

constexpr uint32_t kInk = 0xFF008000u, kPaper = 0xFFFFFFFFu;

// The buffer as rows of '#' (ink) and '.' (paper).
std::string Picture(const PixelBuffer& pixels) {
  std::string rows;
  for (int y = 0; y < pixels.Height(); ++y) {
    // A pixel of another colour than the ink also shows as paper, so a blended edge would not
    // count as drawn.
    for (int x = 0; x < pixels.Width(); ++x) rows += pixels.At(x, y) == kInk ? '#' : '.';
    rows += '\n';
  }
  return rows;
}

TEST(DrawPenLine, StampsDiscsOfThePensWidth) {
  struct Case {
    const char* name;
    int width;
    int64_t x0, y0, x1, y1;
    const char* picture;
  };
  // A pen one pixel wide leaves out the end pixel, so a line of no length draws nothing, while
  // wider pens stamp a disc at both ends. The disc of five has rows of 3, 5, 5, 5 and 3 pixels, 21
  // in all.
  const Case cases[] = {
      {"one pixel wide: the end pixel is left out", 1, 1, 3, 5, 3,
       ".......\n.......\n.......\n.####..\n.......\n.......\n.......\n"},
      {"from a pixel to itself, one wide: nothing", 1, 3, 3, 3, 3,
       ".......\n.......\n.......\n.......\n.......\n.......\n.......\n"},
      {"five wide, from a pixel to itself: a disc of 21", 5, 3, 3, 3, 3,
       ".......\n..###..\n.#####.\n.#####.\n.#####.\n..###..\n.......\n"},
      {"three wide: a full square", 3, 3, 3, 3, 3,
       ".......\n.......\n..###..\n..###..\n..###..\n.......\n.......\n"},
      {"five wide along a row: both ends stamped", 5, 2, 3, 4, 3,
       ".......\n.#####.\n#######\n#######\n#######\n.#####.\n.......\n"},
      {"five wide in a corner: clipped", 5, 0, 0, 0, 0,
       "###....\n###....\n##.....\n.......\n.......\n.......\n.......\n"},
  };
  for (const Case& c : cases) {
    PixelBuffer pixels(7, 7, kPaper);
    DrawPenLine(pixels, c.x0, c.y0, c.x1, c.y1, c.width, kInk);
    EXPECT_EQ(Picture(pixels), c.picture) << c.name;
  }
}

TEST(DrawPenLine, CostsNothingForEndsFarAway) {
  PixelBuffer pixels(3, 3, kPaper);
  constexpr int64_t kFar = 4'000'000'000'000;
  DrawPenLine(pixels, -kFar, 1, kFar, 1, 5, kInk);
  // The five-wide pen along row 1 reaches from row -1 to row 3 and so covers the whole buffer.
  EXPECT_EQ(Picture(pixels), "###\n###\n###\n");
  PixelBuffer empty;
  DrawPenLine(empty, 0, 0, 10, 10, 5, kInk);
  EXPECT_TRUE(empty.Empty());
}

}  // namespace
