/*
 * Feeds ParseBmp byte vectors made by BmpBuilder and checks either the decoded content or the
 * message of the failure. For files that load, the tests look at the rewritten headers or at the
 * colours of the pixels. Broken files are collected by BrokenFiles(), which cuts or patches a
 * valid file or sets builder fields that do not go together; ParseBmpRejects then sends them one
 * at a time through FailureOf and compares texts.
 */
#include <gtest/gtest.h>

#include <new>

#include "platform/core/BmpFile.h"
#include "platform/core/Failure.h"
#include "tests/support/BmpBuilder.h"

namespace {

// Turns the outcome into a text, so that one comparison covers refusals and lack of memory alike.
// A std::bad_alloc and a Failure with the message "Out of memory" give the same result. "loaded"
// makes a broken file that was accepted show up as a plain mismatch.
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

// Overwrites four bytes, lowest first, as BMP fields are stored: 41 at offset 14 becomes 29 00 00
// 00 in hex. The index is unchecked, so at + 4 must not pass the end of the file.
std::vector<uint8_t> WithU32(std::vector<uint8_t> file, size_t at, uint32_t value) {
  for (int k = 0; k < 4; ++k) file[at + k] = static_cast<uint8_t>(value >> (8 * k));
  return file;
}

TEST(ParseBmp, ReadsAPlainFileIntoTheCanonicalForm) {
  const BmpContent content = ParseBmp(BmpBuilder{}.Build());
  EXPECT_EQ(content.width, 2);
  EXPECT_EQ(content.height, 2);
  // File header, 40-byte info header, then two rows of 2 x 3 bytes padded to 8.
  const std::vector<uint8_t>& file = content.canonical;
  // Ends the test on a wrong size, before the reads below could index past the end.
  ASSERT_EQ(file.size(), 14u + 40u + 2u * 8u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  const auto u32 = [&](size_t at) {
    return uint32_t{file[at]} | uint32_t{file[at + 1]} << 8 | uint32_t{file[at + 2]} << 16 |
           uint32_t{file[at + 3]} << 24;
  };
  EXPECT_EQ(u32(2), file.size()) << "the file size field";
  EXPECT_EQ(u32(10), 54u) << "the pixels right after the headers";
  EXPECT_EQ(u32(14), 40u) << "the info header's size";
}

TEST(ParseBmp, TakesAnEmptyFileAsAnEmptyPicture) {
  EXPECT_TRUE(ParseBmp({}).empty);
}

struct BrokenFile {
  const char* name;
  std::vector<uint8_t> file;
  const char* message;
};

// Colour 0 is red and colour 1 green. The RLE tests expect them back as 0xFFFF0000 and 0xFF00FF00,
// with the top byte filled in.
BmpBuilder Paletted() {
  BmpBuilder b;
  b.bitCount = 8;
  b.palette = {0xFF0000, 0x00FF00};
  b.colorsUsed = 2;
  return b;
}

BmpBuilder BitFields() {
  BmpBuilder b;
  b.bitCount = 32;
  b.compression = 3;
  b.masks = {0xFF0000, 0x00FF00, 0x0000FF};
  return b;
}

std::vector<BrokenFile> BrokenFiles() {
  const auto plain = BmpBuilder{}.Build();
  BmpBuilder b;
  // The patched offsets are 10 for the start of the pixels, 14 for the info header's size, 18 for
  // the width, 22 for the height and 30 for the compression. Width and height are signed:
  // 0xFFFFFFFE is -2, and 0x80000000 has no positive 32-bit counterpart.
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
  // The builder starts afresh for each case, so that a field set for one fault cannot cause the
  // refusal of the next.
  b = BmpBuilder{};
  b.planes = 2;
  cases.push_back({"TwoPlanes", b.Build(), kBitmapNotValid});
  b = BmpBuilder{};
  b.bitCount = 7;
  cases.push_back({"SevenBitsPerPixel", b.Build(), kBitmapNotValid});
  const auto paletted = Paletted().Build();
  // 60 bytes leave 6 of the 8 that two colour entries take, so the cut falls inside the second
  // entry.
  cases.push_back({"EndsInTheColourTable", Truncated(paletted, 14 + 40 + 6), kStreamReadError});
  b = Paletted();
  b.colorsUsed = 257;
  cases.push_back({"TooManyColours", b.Build(), kBitmapNotValid});
  const auto fields = BitFields().Build();
  // The three masks take 12 bytes after the headers; 8 of them are left, so the last mask is
  // absent.
  cases.push_back({"EndsInTheMasks", Truncated(fields, 14 + 40 + 8), kStreamReadError});
  b = BitFields();
  b.masks = {0xFF0000, 0, 0x0000FF};
  cases.push_back({"ZeroMask", b.Build(), kBitmapNotValid});
  b = BitFields();
  b.masks = {0xFF0000, 0x00FF00, 0};
  cases.push_back({"ZeroBlueMask", b.Build(), kBitmapNotValid});
  cases.push_back({"ZeroWidth", WithU32(plain, 18, 0), kBitmapNotValid});
  // The data is just an end-of-picture mark, which needs no pixels, so the refusal has to come
  // from the width itself.
  b = Paletted();
  b.compression = 1;
  b.width = 0;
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

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, ParseBmpRejects, testing::ValuesIn(BrokenFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseBmp, DecodesRle8WithRunsCutAtTheRowEnd) {
  BmpBuilder b = Paletted();
  b.compression = 1;
  b.height = 2;
  // Bottom row: a run of 5 (cut to 2) of colour 1; then end of line; top row: one pixel of 1,
  // then the end of the picture: the rest keeps colour 0.
  b.rows = {5, 1, 0, 0, 1, 1, 0, 1};
  // The file stores the bottom row first, while pixels begins with the top row: the run of 5 ends
  // up in pixels[2] and pixels[3].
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
  // A run's byte holds two colours that alternate, the high nibble first.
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
  b.rows = {0, 5, 1};  // an absolute run of 5 with only one byte behind it
  // Unlike uncompressed pixels that are cut short, this is no failure. The one byte present names
  // colour 1, yet all four pixels stay colour 0.
  const BmpContent content = ParseBmp(b.Build());
  EXPECT_EQ(content.pixels, std::vector<uint32_t>(4, 0xFFFF0000u));
}

}  // namespace
