/*
 * Feeds BMP files built in memory to ParseBmp and compares the decoded pixels or the failure
 * message. Small helpers start from a BmpBuilder, change a few fields and return it, so a case
 * shows what sets it apart; Truncated and WithU32 then damage the finished bytes where the builder
 * is not used. Broken files run as one parameterised test, each under its own name, while the good
 * ones are decoded in a table and in separate tests for run-length data.
 */
#include <gtest/gtest.h>

#include <new>

#include "platform/core/Failure.h"
#include "platform/core/image/BmpFile.h"
#include "tests/support/BmpBuilder.h"

namespace {

// Turns each outcome into text so that one comparison covers them all. Running out of memory
// arrives as std::bad_alloc rather than as a Failure, so it gets its own handler; another kind of
// exception passes through and fails the test.
std::string FailureOf(const std::vector<uint8_t>& file) {
  try {
    ParseBmp(file);
  } catch (const Failure& failure) {
    return failure.Message();
  } catch (const std::bad_alloc&) {
    return "Out of memory";
  }
  return "loaded";
}

std::vector<uint8_t> Truncated(std::vector<uint8_t> file, size_t size) {
  file.resize(size);
  return file;
}

// Overwrites four bytes in little-endian order, as BMP stores its numbers. `at` counts from the
// start of the file and must leave room for four bytes: 10 is the offset of the pixels, 14 the
// info header's size, 18 the width, 22 the height and 30 the compression.
std::vector<uint8_t> WithU32(std::vector<uint8_t> file, size_t at, uint32_t value) {
  for (int k = 0; k < 4; ++k) file[at + k] = static_cast<uint8_t>(value >> (8 * k));
  return file;
}

TEST(ParseBmp, TakesAnEmptyFileAsAnEmptyPicture) {
  EXPECT_TRUE(ParseBmp({}).empty);
}

struct BrokenFile {
  const char* name;
  std::vector<uint8_t> file;
  const char* message;
};

// Index 0 is red and index 1 is green. Pixels that run-length data never writes get index 0, so in
// the tests below they show as red.
BmpBuilder Paletted() {
  BmpBuilder b;
  b.bitCount = 8;
  b.palette = {0xFF0000, 0x00FF00};
  b.colorsUsed = 2;
  return b;
}

// Compression 3 means that the channel masks, in the order red, green, blue, follow the info
// header.
BmpBuilder BitFields() {
  BmpBuilder b;
  b.bitCount = 32;
  b.compression = 3;
  b.masks = {0xFF0000, 0x00FF00, 0x0000FF};
  return b;
}

// Pixels are 0xAARRGGBB with full alpha, whereas the palette entries and masks above have no
// alpha.
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu,
                   kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;

struct DecodeCase {
  const char* name;
  BmpBuilder file;
  std::vector<uint32_t> pixels;  // top row first
};

// `rows` holds the bytes in file order, including the padding of each row to a multiple of four.
BmpBuilder Rows(BmpBuilder b, int32_t width, int32_t height, std::vector<uint8_t> rows) {
  b.width = width;
  b.height = height;
  b.rows = std::move(rows);
  return b;
}

BmpBuilder Depth(uint16_t bits, uint32_t compression = 0, std::vector<uint32_t> masks = {}) {
  BmpBuilder b;
  b.bitCount = bits;
  b.compression = compression;
  b.masks = std::move(masks);
  return b;
}

BmpBuilder PalettedDepth(uint16_t bits) {
  BmpBuilder b = Paletted();
  b.bitCount = bits;
  return b;
}

TEST(ParseBmp, DecodesEveryUncompressedDepthTopRowFirst) {
  // The two 24-bit cases share their bytes: red and green, two bytes of padding, then blue and
  // white, each pixel stored blue first. A positive height makes the first stored row the bottom
  // one, a negative height the top one. In the 5-bit case the blue value 16 widens to 16 * 8 + 16
  // / 4 = 132, which is 0x84. In the 10-bit case the red value 512 loses its two low bits and
  // becomes 128, which is 0x80.
  const DecodeCase cases[] = {
      {"24 bits, rows bottom up",
       Rows(Depth(24), 2, 2, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}),
       {kBlue, kWhite, kRed, kGreen}},
      {"24 bits, rows top down",
       Rows(Depth(24), 2, -2, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}),
       {kRed, kGreen, kBlue, kWhite}},
      {"1 bit", Rows(PalettedDepth(1), 3, 1, {0b10100000, 0, 0, 0}), {kGreen, kRed, kGreen}},
      {"4 bits", Rows(PalettedDepth(4), 3, 1, {0x10, 0x10, 0, 0}), {kGreen, kRed, kGreen}},
      {"8 bits, an index past the table is black",
       Rows(Paletted(), 3, 1, {1, 0, 5, 0}),
       {kGreen, kRed, kBlack}},
      {"16 bits, 5 of each, short channels repeat their bits",
       Rows(Depth(16), 3, 1, {0x00, 0x7C, 0xE0, 0x03, 0x10, 0x00, 0, 0}),
       {kRed, kGreen, 0xFF000084u}},
      {"16 bits, 5-6-5 bit fields",
       Rows(Depth(16, 3, {0xF800, 0x07E0, 0x001F}), 3, 1,
            {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0}),
       {kRed, kGreen, kBlue}},
      {"32 bits, the fourth byte unused",
       Rows(Depth(32), 2, 1, {0, 0, 255, 7, 255, 0, 0, 9}),
       {kRed, kBlue}},
      {"32 bits, 10-bit fields keep their top 8 bits",
       Rows(Depth(32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF}), 2, 1,
            {0x00, 0x00, 0xF0, 0x3F, 0x00, 0x00, 0x00, 0x20}),
       {kRed, 0xFF800000u}},
  };
  for (const DecodeCase& c : cases) {
    const BmpContent content = ParseBmp(c.file.Build());
    EXPECT_EQ(content.width, c.file.width) << c.name;
    // A negative height only gives the row order; the content reports its size without the sign.
    EXPECT_EQ(content.height, c.file.height < 0 ? -c.file.height : c.file.height) << c.name;
    EXPECT_EQ(content.pixels, c.pixels) << c.name;
  }
}

std::vector<BrokenFile> BrokenFiles() {
  const auto plain = BmpBuilder{}.Build();
  BmpBuilder b;
  // Each case changes a good file in one respect, so the message can be put down to that fault.
  // 0x4D41 puts "AM" in place of "BM"; 0xFFFFFFFE is a width of -2; 0x80000000 is the lowest
  // 32-bit height, whose sign cannot be turned in 32 bits. Data that ends too soon is a read
  // error, a value that makes no sense is an invalid bitmap.
  std::vector<BrokenFile> cases{
      {"EndsInTheFileHeader", Truncated(plain, 13), kStreamReadError},
      {"EndsInTheInfoHeader", Truncated(plain, 30), kStreamReadError},
      {"WrongSignature", WithU32(plain, 0, 0x00004D41), kBitmapNotValid},
      {"UnknownHeaderSize", WithU32(plain, 14, 41), kBitmapNotValid},
      {"EndsInThePixels", Truncated(plain, plain.size() - 1), kStreamReadError},
      {"PixelOffsetPastTheEnd", WithU32(plain, 10, 100000), kStreamReadError},
      {"PixelOffsetInsideTheHeader", WithU32(plain, 10, 20), kBitmapNotValid},
      {"HugeSize", WithU32(WithU32(plain, 18, 100000), 22, 100000), "Out of memory"},
      {"NegativeWidth", WithU32(plain, 18, 0xFFFFFFFE), kBitmapNotValid},
      {"ZeroHeight", WithU32(plain, 22, 0), kBitmapNotValid},
      {"SmallestHeight", WithU32(plain, 22, 0x80000000), kBitmapNotValid},
      {"UnknownCompression", WithU32(plain, 30, 7), kBitmapNotValid},
  };
  // The builder is reset before each new fault, or the faults would add up.
  b = BmpBuilder{};
  b.planes = 2;
  cases.push_back({"TwoPlanes", b.Build(), kBitmapNotValid});
  b = BmpBuilder{};
  b.bitCount = 7;
  cases.push_back({"SevenBitsPerPixel", b.Build(), kBitmapNotValid});
  const auto paletted = Paletted().Build();
  // The table has two entries of four bytes, so 6 bytes cut it inside the second entry. The mask
  // case further down keeps 8 of 12 bytes, which is two masks of three.
  cases.push_back({"EndsInTheColourTable", Truncated(paletted, 14 + 40 + 6), kStreamReadError});
  b = Paletted();
  b.colorsUsed = 257;
  cases.push_back({"TooManyColours", b.Build(), kBitmapNotValid});
  const auto fields = BitFields().Build();
  cases.push_back({"EndsInTheMasks", Truncated(fields, 14 + 40 + 8), kStreamReadError});
  b = BitFields();
  b.masks = {0xFF0000, 0, 0x0000FF};
  cases.push_back({"ZeroMask", b.Build(), kBitmapNotValid});
  b = BitFields();
  b.masks = {0xFF0000, 0x00FF00, 0};
  cases.push_back({"ZeroBlueMask", b.Build(), kBitmapNotValid});
  cases.push_back({"ZeroWidth", WithU32(plain, 18, 0), kBitmapNotValid});
  b = Paletted();
  b.compression = 1;
  b.width = 0;
  // The bytes 0, 1 mark the end of the picture and are valid on their own, which leaves the width
  // as the one thing to refuse.
  b.rows = {0, 1};
  cases.push_back({"ZeroWidthRle8", b.Build(), kBitmapNotValid});
  // The pixel limit is checked from the header alone: at the limit the file is merely short,
  // one row past it there is no room.
  cases.push_back({"LargestPictureShortOfPixels", WithU32(WithU32(plain, 18, 8192), 22, 8192),
                   kStreamReadError});
  cases.push_back(
      {"OneRowPastTheLargest", WithU32(WithU32(plain, 18, 8192), 22, 8193), "Out of memory"});
  b = Paletted();
  b.compression = 1;
  b.height = -2;
  b.rows = {0, 1};
  cases.push_back({"TopDownRle", b.Build(), kBitmapNotValid});
  b = Paletted();
  b.compression = 2;
  cases.push_back({"Rle4WithEightBits", b.Build(), kBitmapNotValid});
  return cases;
}

class ParseBmpRejects : public testing::TestWithParam<BrokenFile> {};

TEST_P(ParseBmpRejects, WithTheMessageForTheFault) {
  EXPECT_EQ(FailureOf(GetParam().file), GetParam().message);
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, ParseBmpRejects, testing::ValuesIn(BrokenFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseBmp, DecodesRle8WithRunsCutAtTheRowEnd) {
  BmpBuilder b = Paletted();
  b.compression = 1;
  b.height = 2;
  // Bottom row: a run of 5 (cut to 2) of colour 1; then end of line; top row: one pixel of 1,
  // then the end of the picture: the rest keeps colour 0.
  b.rows = {5, 1, 0, 0, 1, 1, 0, 1};
  const BmpContent content = ParseBmp(b.Build());
  ASSERT_EQ(content.pixels.size(), 4u);
  EXPECT_EQ(content.pixels[0], 0xFF00FF00u);  // top-left
  EXPECT_EQ(content.pixels[1], 0xFFFF0000u);  // top-right: never written, colour 0
  EXPECT_EQ(content.pixels[2], 0xFF00FF00u);
  EXPECT_EQ(content.pixels[3], 0xFF00FF00u);
}

TEST(ParseBmp, DecodesRle4Nibbles) {
  BmpBuilder b = Paletted();
  b.bitCount = 4;
  b.compression = 2;
  b.width = 3;
  b.height = 1;
  // A run gives one byte to repeat, and its two nibbles alternate with the high one first: 0x10
  // over 3 pixels gives 1, 0, 1.
  b.rows = {3, 0x10, 0, 1};  // colours 1, 0, 1
  const BmpContent content = ParseBmp(b.Build());
  ASSERT_EQ(content.pixels.size(), 3u);
  EXPECT_EQ(content.pixels[0], 0xFF00FF00u);
  EXPECT_EQ(content.pixels[1], 0xFFFF0000u);
  EXPECT_EQ(content.pixels[2], 0xFF00FF00u);
}

TEST(ParseBmp, StopsAtRleDataThatEndsEarly) {
  BmpBuilder b = Paletted();
  b.compression = 1;
  // Unlike uncompressed pixels cut short, this is no failure: decoding stops and the picture keeps
  // colour 0. Even the one byte present, which would be green, is not drawn.
  b.rows = {0, 5, 1};  // an absolute run of 5 with only one byte behind it
  const BmpContent content = ParseBmp(b.Build());
  EXPECT_EQ(content.pixels, std::vector<uint32_t>(4, 0xFFFF0000u));
}

}  // namespace
