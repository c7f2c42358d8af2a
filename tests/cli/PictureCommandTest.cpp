/*
 * Runs the solve command inside the test process with picture options and checks its exit code,
 * both output streams and the files it leaves. Each test first sets up a BackgroundDirectory,
 * since the relative names used afterwards count on its folder and its background. Successful runs
 * are judged by reading pixels back from the written picture, failing ones by the exact error text
 * and an empty standard output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/PictureOutput.h"
#include "cli/SolveCommand.h"
#include "platform/core/system/FilePath.h"
#include "tests/support/BackgroundDirectory.h"
#include "tests/support/PictureFiles.h"

namespace {

// Pixels are 0xAARRGGBB with full alpha, so kGreen is the half-bright green 0x008000, not
// 0x00FF00.
constexpr uint32_t kGreen = 0xFF008000u, kBlue = 0xFF0000FFu, kBlack = 0xFF000000u;

// Drawing in this process, with the toolkit that main() sets up.
const PictureOutput kInProcess{nullptr, WritePicture, ""};

// redblue-solve --picture in a folder of its own holding a white 1.bmp.
TEST(PictureCommand, WritesThePictureAsPngOrBmpByItsName) {
  BackgroundDirectory directory("cli-picture");
  for (const std::string name : {"plane.png", "plane.bmp", "PLANE.BMP"}) {
    std::istringstream in("-60 40 40 20\n20 -40 -60 -40\n-20 -10 60 40\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunSolveCommand({"--picture", name}, in, out, err, {}, kInProcess), 0) << err.str();
    // Red 1 to blue 3 is 120 long, red 2 to blue 1 is sqrt(20^2 + 60^2) = 63.2456 and red 3 to
    // blue 2 is sqrt(40^2 + 30^2) = 50, together 233.2456.
    EXPECT_EQ(out.str(), "1-3;2-1;3-2;\n233.24555320336759\n");
    const PixelBuffer picture = ReadPictureFile(name);
    // Starts as two zero bytes, so a file too short to fill it matches neither signature.
    std::string signature(2, '\0');
    std::ifstream(name, std::ios::binary).read(signature.data(), 2);
    EXPECT_EQ(signature, name == "plane.png" ? "\x89P" : "BM") << name;
    ASSERT_EQ(picture.Width(), 401) << name;
    ASSERT_EQ(picture.Height(), 401) << name;
    // The origin is at pixel (200, 200) and y grows upwards: point (x, y) lies at (200 + x, 200 -
    // y), so red 1 at (-60, 40) is at (140, 160).
    EXPECT_EQ(picture.At(0, 200), kBlack) << name << ": the x axis";
    EXPECT_EQ(picture.At(140, 160), kGreen) << name << ": a segment starts on red 1's centre";
    EXPECT_EQ(picture.At(260, 160), kBlue) << name << ": and leaves blue 3's centre blue";
  }
}

// Before the table is read; only the default background's absence points to the installed one.
TEST(PictureCommand, ReportsAMissingBackgroundBeforeTheSolve) {
  BackgroundDirectory directory("cli-no-background");
  BackgroundDirectory::RemoveBackground();
  struct Case {
    std::vector<std::string> arguments;
    const char* installedBackground;
    const char* message;
  };
  // The hint about the installed background needs both a non-empty path and no --background among
  // the arguments; each of the other cases lacks at least one of these.
  const Case cases[] = {
      {{"--picture", "plane.png"},
       "/usr/share/redblue/1.bmp",
       "Cannot open file 1.bmp.\nuse --background FILE; the installed background is "
       "/usr/share/redblue/1.bmp."},
      {{"--picture", "plane.png"}, "", "Cannot open file 1.bmp."},
      {{"--picture", "plane.png", "--background", "dark.bmp"},
       "/usr/share/redblue/1.bmp",
       "Cannot open file dark.bmp."},
      {{"--background", ".", "--picture", "plane.png"}, "", "Cannot open file ."},
  };
  for (const Case& c : cases) {
    PictureOutput pictures = kInProcess;
    pictures.installedBackground = c.installedBackground;
    // This text would fail as a table, so getting the background's message instead shows which
    // check comes first.
    std::istringstream in("not a table\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunSolveCommand(c.arguments, in, out, err, {}, pictures), 1) << c.message;
    EXPECT_EQ(err.str(), "redblue-solve: " + std::string(c.message) + "\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(std::filesystem::exists("plane.png"));
  }
}

// The white 1.bmp beside it is not read; a name outside ASCII is fine.
TEST(PictureCommand, DrawsOnTheBackgroundItIsGiven) {
  BackgroundDirectory directory("cli-given-background");
  BmpBuilder dark;
  dark.width = 401;
  dark.height = 401;
  // A row is 401 * 3 = 1203 bytes, and one more pads it to the multiple of four that BMP requires.
  dark.rows.assign(static_cast<size_t>(401 * 3 + 1) * 401, 0x20);
  const std::vector<uint8_t> bytes = dark.Build();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // command opens it.
  std::ofstream(PathFromUtf8("фон.bmp"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  std::istringstream in("-60 40 40 20\n20 -40 -60 -40\n-20 -10 60 40\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSolveCommand({"--picture", "plane.png", "--background", "фон.bmp"}, in, out, err, {},
                            kInProcess),
            0)
      << err.str();
  const PixelBuffer picture = ReadPictureFile("plane.png");
  ASSERT_EQ(picture.Width(), 401);
  // A pixel clear of the axes and segments; it would be white had 1.bmp been used.
  EXPECT_EQ(picture.At(10, 10), 0xFF202020u) << "the given background";
  EXPECT_EQ(picture.At(0, 200), kBlack) << "the plane on it";
  EXPECT_EQ(picture.At(140, 160), kGreen);
}

// A file that cannot be opened gives an empty string, which the comparisons below report as a
// mismatch.
std::string FileText(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream(name, std::ios::binary).rdbuf();
  return text.str();
}

// Nothing is answered when the picture is not written, and what was at OUT stays as it was.
TEST(PictureCommand, APictureThatCannotBeWrittenFailsAndLeavesWhatWasThere) {
  BackgroundDirectory directory("cli-picture-fails");
  std::ofstream("old.png", std::ios::binary) << "an older picture";
  std::ofstream("table.txt", std::ios::binary) << "1 2 3 4\n";
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    const char* message;
  };
  // /dev/full can be opened but refuses the data, so that case covers a failure during writing
  // rather than on opening.
  const Case cases[] = {
      {"no folder to write in",
       {"--picture", "no-such-folder/old.png"},
       "Cannot write file no-such-folder/old.png: No such file or directory."},
      {"no name", {"--picture", ""}, "Cannot write file ."},
      {"a folder", {"--picture", "."}, "Cannot write file .: Is a directory."},
      {"the input itself",
       {"--picture", "table.txt", "table.txt"},
       "Cannot write file table.txt: it is the input."},
#ifndef _WIN32
      {"a full disk",
       {"--picture", "/dev/full"},
       "Cannot write file /dev/full: No space left on device."},
#endif
  };
  for (const Case& c : cases) {
    // A valid table, so that only the picture can make the command fail.
    std::istringstream in("1 2 3 4\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunSolveCommand(c.arguments, in, out, err, {}, kInProcess), 1) << c.what;
    EXPECT_EQ(err.str(), "redblue-solve: " + std::string(c.message) + "\n") << c.what;
    EXPECT_EQ(out.str(), "") << c.what;
  }
  EXPECT_EQ(FileText("old.png"), "an older picture");
  EXPECT_EQ(FileText("table.txt"), "1 2 3 4\n");
}

}  // namespace
