/*
 * Draws on a real picture in memory and checks single pixels, so that the mapping from plane to
 * bitmap, the pens, the clipping and the loading of the background are fixed exactly. Most tests
 * first call LoadBackground, which reads 1.bmp from the current directory and resets the canvas,
 * and then draw over it. The plane's origin is at pixel (200, 200) with y pointing up, and the
 * expected positions follow from that. The loading tests replace or remove 1.bmp and check what
 * becomes of the picture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "plane/PlaneView.h"
#include "platform/core/Failure.h"
#include "tests/support/BackgroundDirectory.h"

namespace {

// Pixels are compared as ARGB with the alpha byte at its full FF.
constexpr uint32_t kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u, kGreen = 0xFF008000u;
constexpr uint32_t kRed = 0xFFFF0000u;

// Runs each test in a directory of its own holding a white 1.bmp.
class PlaneView : public testing::Test {
 protected:
  uint32_t Pixel(int x, int y) { return picture_.Bitmap().Pixels().At(x, y); }
  // Returns "loaded" on success, so that a load that should have failed shows as a wrong message.
  std::string LoadFailure() {
    try {
      LoadBackground(picture_);
    } catch (const Failure& failure) {
      return failure.Message();
    }
    return "loaded";
  }

  // Named after the running test, so that tests run side by side do not share a 1.bmp. It is
  // declared before the picture and so outlives it.
  BackgroundDirectory directory_{
      "plane-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name())};
  TPicture picture_;
};

TEST_F(PlaneView, MapsPlaneToPixels) {
  EXPECT_EQ(PlaneToPixel(0, 0), (TPixel{200, 200}));
  EXPECT_EQ(PlaneToPixel(-200, 200), (TPixel{0, 0}));
  EXPECT_EQ(PlaneToPixel(200, -200), (TPixel{400, 400}));
  // Column = 200 + x and row = 200 - y. At these extremes both results exceed 32 bits, so the
  // pixel has to hold 64-bit values, and the expectation widens before it adds or subtracts.
  EXPECT_EQ(PlaneToPixel(INT_MAX, INT_MIN),
            (TPixel{int64_t{INT_MAX} + 200, 200 - int64_t{INT_MIN}}));
}

TEST_F(PlaneView, DrawsTheAxesOnePixelWide) {
  LoadBackground(picture_);
  DrawPlane(picture_);
  for (int x = 0; x < 400; ++x) EXPECT_EQ(Pixel(x, 200), kBlack) << x;
  EXPECT_EQ(Pixel(110, 199), kWhite);
  EXPECT_EQ(Pixel(110, 201), kWhite);
  // Only the part above the origin is checked, as the zero label's box hides some of the axis
  // below it.
  for (int y = 0; y < 200; ++y) EXPECT_EQ(Pixel(200, y), kBlack) << y;
  EXPECT_EQ(Pixel(199, 110), kWhite);
  EXPECT_EQ(Pixel(201, 110), kWhite);
  // Column 400 only carries the last x tick, from row 200 down; the axis stops before it.
  EXPECT_EQ(Pixel(400, 199), kWhite);
}

TEST_F(PlaneView, DrawsTheLastTicksAndTheClippedFirstLabel) {
  LoadBackground(picture_);
  DrawPlane(picture_);
  // Ticks start on the axis itself and cover 200 to 204.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Pixel(400, 200 + k), kBlack) << "the x tick at 400, row " << 200 + k;
    EXPECT_EQ(Pixel(200 + k, 400), kBlack) << "the y tick at 400, column " << 200 + k;
  }
  int ink = 0;  // "-200", written at (-5, 205): cut off on the left, the rest on the picture
  for (int y = 205; y < 220; ++y) {
    for (int x = 0; x < 4; ++x) ink += Pixel(x, y) == kBlack;
  }
  EXPECT_GT(ink, 0);
}

TEST_F(PlaneView, DrawsTicksFivePixelsLong) {
  LoadBackground(picture_);
  DrawPlane(picture_);
  for (int y = 200; y < 205; ++y) EXPECT_EQ(Pixel(100, y), kBlack) << y;
  for (int x = 200; x < 205; ++x) EXPECT_EQ(Pixel(x, 100), kBlack) << x;
  EXPECT_EQ(Pixel(100, 199), kWhite);
  // Column 205 is the first one past the tick, which ends at 204.
  EXPECT_EQ(Pixel(205, 100), kWhite);
}

TEST_F(PlaneView, CoversTheAxisBelowTheOriginWithTheZeroLabelsBox) {
  LoadBackground(picture_);
  DrawPlane(picture_);
  // The axis is black down to row 204; the label's white box starts at row 205.
  EXPECT_EQ(Pixel(200, 204), kBlack);
  EXPECT_EQ(Pixel(200, 206), kWhite);
  // Further down the axis is black again.
  EXPECT_EQ(Pixel(200, 260), kBlack);
  // The label itself has dark pixels near (195, 205).
  bool ink = false;
  for (int y = 205; y < 220; ++y) {
    // A pixel counts as ink when its green byte is below 128, so the grey edges of smoothed
    // letters count too.
    for (int x = 195; x < 205; ++x) ink = ink || (Pixel(x, y) & 0xFF00) < 0x8000;
  }
  EXPECT_TRUE(ink);
}

TEST_F(PlaneView, MarksAPointWithADiscFivePixelsAcross) {
  LoadBackground(picture_);
  DrawPointMark(picture_, {30, -40}, clRed);  // pixel (230, 240)
  // The disc is a 5 by 5 square without its four corners, 21 pixels in all.
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const bool corner = std::abs(dx) == 2 && std::abs(dy) == 2;
      EXPECT_EQ(Pixel(230 + dx, 240 + dy), corner ? kWhite : kRed) << dx << "," << dy;
    }
  }
  EXPECT_EQ(Pixel(233, 240), kWhite);
  EXPECT_EQ(Pixel(230, 237), kWhite);
  // The mark leaves its wide pen selected, so a segment drawn next needs SelectSegmentPen first.
  EXPECT_EQ(picture_.Bitmap().Canvas().Pen.Width, 5);
}

TEST_F(PlaneView, DrawsASegmentWithoutItsEndPixel) {
  LoadBackground(picture_);
  SelectSegmentPen(picture_);
  DrawSegment(picture_, {0, 0}, {10, 5});  // pixels (200, 200) to (210, 195)
  EXPECT_EQ(Pixel(200, 200), kGreen);
  // Halfway along, the exact row is 197.5, and the line takes 197.
  EXPECT_EQ(Pixel(205, 197), kGreen);
  EXPECT_EQ(Pixel(210, 195), kWhite);
  int green = 0;
  for (int x = 195; x < 215; ++x) {
    for (int y = 190; y < 205; ++y) green += Pixel(x, y) == kGreen;
  }
  // The line has one pixel in each column from 200 to 209; column 210 holds the end, which is left
  // out.
  EXPECT_EQ(green, 10);
}

TEST_F(PlaneView, DrawsNothingBetweenEqualPoints) {
  LoadBackground(picture_);
  const PixelBuffer before = picture_.Bitmap().Pixels();
  SelectSegmentPen(picture_);
  DrawSegment(picture_, {7, 7}, {7, 7});
  EXPECT_EQ(picture_.Bitmap().Pixels(), before);
}

TEST_F(PlaneView, ClipsPointsFarOutsideTheBitmap) {
  LoadBackground(picture_);
  DrawPointMark(picture_, {INT_MAX, INT_MIN}, clBlue);
  DrawPointMark(picture_, {-200, 200}, clRed);  // at pixel (0, 0): a quarter shows
  EXPECT_EQ(Pixel(0, 0), kRed);
  // Two columns and one row from the centre is still inside the disc; only (2, 2) would be a
  // missing corner.
  EXPECT_EQ(Pixel(2, 1), kRed);
  SelectSegmentPen(picture_);
  // Spans the whole integer range both ways, so the difference of the ends does not fit in 32
  // bits. The pixels checked below lie on the next segment, along the x axis.
  DrawSegment(picture_, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
  DrawSegment(picture_, {0, 0}, {INT_MAX, 0});
  EXPECT_EQ(Pixel(300, 200), kGreen);
  EXPECT_EQ(Pixel(400, 200), kGreen);
}

TEST_F(PlaneView, StartsEveryLoadFromTheInitialCanvas) {
  LoadBackground(picture_);
  DrawPlane(picture_);
  SelectSegmentPen(picture_);
  DrawSegment(picture_, {-100, 100}, {100, 100});
  LoadBackground(picture_);
  // The old segment ran along row 100 from column 100 to 300, so it covered this pixel.
  EXPECT_EQ(Pixel(200 - 50, 100), kWhite) << "the old drawing is gone";
  const TCanvas& canvas = picture_.Bitmap().Canvas();
  EXPECT_EQ(canvas.Pen.Color, clBlack);
  EXPECT_EQ(canvas.Pen.Width, 1);
  EXPECT_EQ(canvas.Brush.Color, clWhite);
  EXPECT_EQ(canvas.Font.Color, clWindowText);
  DrawPlane(picture_);
  EXPECT_EQ(Pixel(100, 200), kBlack);
  // A wide pen left over from before would have painted this row as well.
  EXPECT_EQ(Pixel(100, 199), kWhite);
}

TEST_F(PlaneView, KeepsThePreviousPictureWhenTheFileGoes) {
  LoadBackground(picture_);
  DrawPlane(picture_);
  // Taken after drawing, so the comparison shows that a failed load keeps the axes and labels too,
  // not just the background.
  const PixelBuffer before = picture_.Bitmap().Pixels();
  std::filesystem::remove("1.bmp");
  EXPECT_EQ(LoadFailure(), "Cannot open file 1.bmp");
  EXPECT_EQ(picture_.Bitmap().Pixels(), before);
}

TEST_F(PlaneView, KeepsThePreviousPictureWhenTheFileIsBroken) {
  LoadBackground(picture_);
  DrawPlane(picture_);
  const PixelBuffer before = picture_.Bitmap().Pixels();
  // These four bytes begin like a bitmap but end inside its header, so reading runs out. The
  // second file has 18 bytes, more than the 14 of a file header, and is refused for its signature
  // instead.
  BackgroundDirectory::WriteBackground({'B', 'M', 1, 2});
  EXPECT_EQ(LoadFailure(), "Stream read error");
  BackgroundDirectory::WriteBackground(
      {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(LoadFailure(), "Bitmap image is not valid");
  EXPECT_EQ(picture_.Bitmap().Pixels(), before);
}

TEST_F(PlaneView, LeavesAnEmptyPictureEmptyWhenNothingLoads) {
  std::filesystem::remove("1.bmp");
  EXPECT_EQ(LoadFailure(), "Cannot open file 1.bmp");
  EXPECT_TRUE(picture_.Empty());
}

TEST_F(PlaneView, LoadsAnEmptyFileAsAnEmptyBitmap) {
  // A file of no bytes is not an error, unlike one that is cut short: it loads as a bitmap of 0 by
  // 0.
  BackgroundDirectory::WriteBackground({});
  LoadBackground(picture_);
  EXPECT_EQ(picture_.Bitmap().Width(), 0);
  EXPECT_EQ(picture_.Bitmap().Height(), 0);
  EXPECT_NO_THROW(DrawPlane(picture_)) << "drawing on it clips everything";
  EXPECT_NO_THROW(DrawPointMark(picture_, {0, 0}, clRed));
  EXPECT_TRUE(picture_.Bitmap().Pixels().Empty());
}

TEST_F(PlaneView, DrawsPartOfThePlaneOnASmallBitmap) {
  // Columns and rows end at 199 here, so both axes, at 200, fall just outside and must not be
  // pulled in to the edge.
  BackgroundDirectory::WriteBackground(WhiteBitmap(200, 200));
  LoadBackground(picture_);
  DrawPlane(picture_);
  EXPECT_EQ(Pixel(100, 199), kWhite);
  EXPECT_EQ(Pixel(199, 100), kWhite);
  EXPECT_EQ(Pixel(100, 0), kWhite);
}

TEST_F(PlaneView, TellsOfEveryChangeButAMove) {
  int changes = 0;
  picture_.SetOnChange([&] { ++changes; });
  LoadBackground(picture_);
  EXPECT_EQ(changes, 1);
  TCanvas& canvas = picture_.Bitmap().Canvas();
  canvas.MoveTo(10, 10);
  EXPECT_EQ(changes, 1);
  canvas.LineTo(20, 10);
  canvas.TextOut(30, 30, "12");
  // LineTo and TextOut tell once each, which with the load makes 3.
  EXPECT_EQ(changes, 3);
  // TextOut leaves the pen at the right end of the text, on the row where it started.
  EXPECT_EQ(canvas.PenPos().Y, 30);
  EXPECT_GT(canvas.PenPos().X, 30);
}

TEST_F(PlaneView, LoadsEveryPixelFormat) {
  struct Format {
    uint16_t bits;
    uint32_t compression;
  };
  for (Format format : {Format{1, 0}, Format{4, 0}, Format{8, 0}, Format{16, 0}, Format{24, 0},
                        Format{32, 0}, Format{16, 3}, Format{32, 3}}) {
    BmpBuilder b;
    b.width = 3;
    // A negative height in the file means rows stored from the top; the loaded bitmap still
    // reports 2.
    b.height = -2;  // top down
    b.bitCount = format.bits;
    b.compression = format.compression;
    // All 2, 16 or 256 entries get the same colour, so the pixel checked below is 123456 whatever
    // index the data holds.
    if (format.bits <= 8) b.palette.assign(size_t{1} << format.bits, 0x123456);
    // Compression 3 means that the file carries its own colour masks: 5, 6 and 5 bits for 16-bit
    // pixels, 8 bits each for 32-bit ones.
    if (format.compression == 3) {
      b.masks = format.bits == 16 ? std::vector<uint32_t>{0xF800, 0x07E0, 0x001F}
                                  : std::vector<uint32_t>{0xFF0000, 0xFF00, 0xFF};
    }
    BackgroundDirectory::WriteBackground(b.Build());
    ASSERT_NO_THROW(LoadBackground(picture_)) << format.bits << "/" << format.compression;
    EXPECT_EQ(picture_.Bitmap().Width(), 3) << format.bits << "/" << format.compression;
    EXPECT_EQ(picture_.Bitmap().Height(), 2) << format.bits << "/" << format.compression;
    if (format.bits <= 8) {
      EXPECT_EQ(Pixel(0, 0), 0xFF123456u) << format.bits;
    }
  }
}

}  // namespace
