/*
 * Draws on a bitmap's canvas and reads single pixels back. The fixture gives each test a fresh
 * white bitmap of 40 x 20 and counts the bitmap's change notices. A test sets the pen or brush,
 * draws, then compares pixels, the pen's position or the count.
 */
#include <gtest/gtest.h>

#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu;

class Canvas : public testing::Test {
 protected:
  Canvas() {
    bitmap_.Pixels() = PixelBuffer(40, 20, kWhite);
    // Hooked up after the fill, so that a test starts with changes_ at 0 whatever the fill does.
    bitmap_.SetOnChange([this] { ++changes_; });
  }
  TCanvas& canvas() { return bitmap_.Canvas(); }
  uint32_t Pixel(int x, int y) const { return bitmap_.Pixels().At(x, y); }

  TBitmap bitmap_;
  int changes_ = 0;
};

TEST_F(Canvas, DrawsEachLineFromThePenPositionWithThePenAsItIsThen) {
  canvas().Pen.Color = clRed;
  canvas().MoveTo(0, 0);
  canvas().LineTo(4, 0);
  canvas().LineTo(4, 3);
  EXPECT_EQ(canvas().PenPos(), (TPixel{4, 3}));
  // The corner (4, 0) is left to the next loop: the first line stops short of it and the second
  // starts on it.
  for (int x = 0; x < 4; ++x) EXPECT_EQ(Pixel(x, 0), kRed) << x;
  for (int y = 0; y < 3; ++y) EXPECT_EQ(Pixel(4, y), kRed) << y;
  EXPECT_EQ(Pixel(4, 3), kWhite) << "the end pixel is the next line's start";

  canvas().Pen.Color = clBlue;
  canvas().LineTo(0, 3);
  EXPECT_EQ(Pixel(4, 3), kBlue);
  EXPECT_EQ(Pixel(1, 3), kBlue);
  EXPECT_EQ(Pixel(0, 3), kWhite);
  EXPECT_EQ(Pixel(3, 0), kRed) << "a changed pen leaves what was drawn";
}

TEST_F(Canvas, AWidePenCoversBothEndsOfItsLine) {
  canvas().Pen.Color = clRed;
  canvas().Pen.Width = 3;
  canvas().MoveTo(5, 5);
  canvas().LineTo(15, 5);
  // Three pixels centred on y = 5 cover rows 4 to 6, which leaves row 7 white.
  for (int y : {4, 5, 6}) {
    EXPECT_EQ(Pixel(5, y), kRed) << y;
    EXPECT_EQ(Pixel(15, y), kRed) << y;
  }
  EXPECT_EQ(Pixel(10, 7), kWhite);
  EXPECT_EQ(Pixel(17, 5), kWhite);
}

TEST_F(Canvas, TextMovesThePenJustRightOfItAndPaintsTheBrushBehindIt) {
  canvas().Brush.Color = clBlue;
  canvas().TextOut(2, 3, "1");
  const TPixel after = canvas().PenPos();
  EXPECT_GT(after.X, 2);
  EXPECT_EQ(after.Y, 3);
  EXPECT_EQ(Pixel(2, 3), kBlue) << "the box's corner";
  EXPECT_EQ(Pixel(static_cast<int>(after.X), 3), kWhite) << "nothing right of the box";

  canvas().Brush.Style = bsClear;
  canvas().TextOut(20, 3, "1");
  EXPECT_EQ(Pixel(20, 3), kWhite) << "a clear brush paints no box";
}

TEST_F(Canvas, TextOutsideTheBitmapDrawsNothingButStillMovesThePen) {
  const PixelBuffer before = bitmap_.Pixels();
  canvas().TextOut(-1000000, 5, "Ввести");
  // The pen has moved by the text's width although no pixel of it could show.
  EXPECT_GT(canvas().PenPos().X, -1000000);
  canvas().TextOut(5, 1000000, "Ввести");
  EXPECT_EQ(bitmap_.Pixels(), before);
}

TEST_F(Canvas, TellsTheBitmapOfEveryDrawingAndOfNothingElse) {
  canvas().MoveTo(1, 1);
  canvas().Pen.Width = 2;
  EXPECT_EQ(changes_, 0);
  canvas().LineTo(5, 5);
  canvas().TextOut(1, 1, "x");
  // One notice for the line and one for the text; a text's box and glyphs together count once.
  EXPECT_EQ(changes_, 2);
}

}  // namespace
