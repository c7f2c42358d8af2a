/*
 * Checks that ReadRegularFile returns at most the given number of bytes together with the file's
 * full size, and returns nothing for a path that is no regular file. Each test works in a
 * temporary folder that the fixture makes and removes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/RegularFile.h"

namespace {

namespace fs = std::filesystem;

class RegularFile : public testing::Test {
 protected:
  // folder_ is initialised before this body runs; the process id in its name keeps test processes
  // running side by side apart.
  RegularFile() { fs::create_directories(folder_); }
  ~RegularFile() override { fs::remove_all(folder_); }
  std::string Path(const char* name) const { return (folder_ / name).string(); }

  fs::path folder_ = fs::temp_directory_path() / ("redblue-regular-" + std::to_string(::getpid()));
};

TEST_F(RegularFile, ReadsAPlainFileUpToTheLimit) {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read.
  std::ofstream(Path("a.bmp"), std::ios::binary) << "BM1234";
  const auto whole = ReadRegularFile(Path("a.bmp"), 100);
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(std::string(whole->bytes.begin(), whole->bytes.end()), "BM1234");
  EXPECT_EQ(whole->size, 6u);
  const auto part = ReadRegularFile(Path("a.bmp"), 2);
  ASSERT_TRUE(part.has_value());
  EXPECT_EQ(part->bytes.size(), 2u);
  EXPECT_EQ(part->size, 6u);
}

// None of these may block or read anything: each is as good as a missing file.
TEST_F(RegularFile, GivesNothingForWhatIsNoRegularFile) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"missing", [](const std::string&) {}},
      {"folder", [](const std::string& path) { fs::create_directory(path); }},
      {"FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"dangling link", [](const std::string& path) { fs::create_symlink("nowhere", path); }},
  };
  for (const Case& c : cases) {
    const std::string path = Path(c.name);
    // A failed ASSERT in make leaves only the lambda, so the loop still goes on.
    c.make(path);
    EXPECT_FALSE(ReadRegularFile(path, 100).has_value()) << c.name;
  }
  EXPECT_FALSE(ReadRegularFile("/dev/null", 100).has_value()) << "a device";
}

}  // namespace
