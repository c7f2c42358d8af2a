/*
 * Writes a small picture as BMP or PNG and reads it back, expecting the very same pixels. The
 * first test stays in memory, with EncodeBmp against ParseBmp; the others go through files whose
 * name picks the format. Failures are compared by their full message, which quotes the path as it
 * was given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Failure.h"
#include "platform/core/image/BmpFile.h"
#include "platform/core/image/PictureFile.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/ProcessId.h"

namespace {

// Three columns, so that BMP rows need padding; every pixel different.
PixelBuffer SmallPicture() {
  PixelBuffer pixels(3, 2);
  // Every alpha is 0xFF, because the 24-bit BMP has no place for another value and the round trip
  // would lose it.
  const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                              0xFF123456u, 0xFFFFFFFFu, 0xFF000000u};
  for (int i = 0; i < 6; ++i) pixels.Set(i % 3, i / 3, colours[i]);
  return pixels;
}

TEST(PictureFile, EncodesBmpThatDecodesToTheSamePixels) {
  const std::vector<uint8_t> file = EncodeBmp(SmallPicture());
  // Three pixels take 9 bytes, padded to 12, so two rows and the headers make 78 bytes.
  ASSERT_EQ(file.size(), 14u + 40u + 2u * 12u) << "24 bits a pixel, rows padded to 4 bytes";
  const BmpContent content = ParseBmp(file);
  EXPECT_EQ(PixelBuffer(content.width, content.height, content.pixels), SmallPicture());
}

TEST(PictureFile, WritesPngOrBmpByTheNameAndReadsBackTheSamePixels) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("redblue-picture-" + ProcessId());
  std::filesystem::create_directories(folder);
  // The last extension decides, in capitals or not: "a.bmp.png" is written as PNG.
  for (const char* name : {"a.png", "a.bmp", "A.BMP", "a.bmp.png"}) {
    const std::string path = (folder / name).string();
    WritePictureFile(SmallPicture(), path);
    EXPECT_EQ(ReadPictureFile(path), SmallPicture()) << name;
    EXPECT_EQ(NamesBmp(name), std::string(name).find(".png") == std::string::npos) << name;
  }
  EXPECT_TRUE(NamesBmp(".bmp")) << "the extension alone";
  EXPECT_FALSE(NamesBmp("bmp"));
  std::filesystem::remove_all(folder);
}

TEST(PictureFile, ReportsWhatItCannotWrite) {
  const auto failure = [](const PixelBuffer& pixels, const std::string& path) {
    try {
      WritePictureFile(pixels, path);
    } catch (const Failure& f) {
      return f.Message();
    }
    return std::string("written");
  };
  EXPECT_EQ(failure(PixelBuffer(), "empty.png"), "Cannot write an empty picture to empty.png");
  // The process id makes it unlikely that a folder of this name exists in the working directory,
  // so opening the file must fail.
  const std::string missing = "no-such-folder-" + ProcessId() + "/plane.png";
  EXPECT_EQ(failure(SmallPicture(), missing),
            "Cannot write file " + missing + ": No such file or directory");
}

}  // namespace
