#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "platform/core/system/FilePath.h"
#include "platform/core/system/RegularFile.h"
#include "tests/support/ProcessId.h"

namespace {

namespace fs = std::filesystem;

class RegularFile : public testing::Test {
 protected:
  RegularFile() { fs::create_directories(folder_); }
  ~RegularFile() override { fs::remove_all(folder_); }
  // The path of a file in the test's folder, in UTF-8.
  std::string Path(const std::string& name) const {
    const std::u8string path = (folder_ / PathFromUtf8(name)).u8string();
    return std::string(path.begin(), path.end());
  }

  fs::path folder_ = fs::temp_directory_path() / UniqueFolderName("redblue-regular-");
};

TEST_F(RegularFile, ReadsAPlainFileUpToTheLimit) {
  // A name outside every ANSI code page but the Cyrillic one, and outside that one too.
  for (const std::string name : {"a.bmp", "фон €.bmp"}) {
    std::ofstream(PathFromUtf8(Path(name)), std::ios::binary) << "BM1234";
    const auto whole = ReadRegularFile(Path(name), 100);
    ASSERT_TRUE(whole.has_value()) << name;
    EXPECT_EQ(std::string(whole->bytes.begin(), whole->bytes.end()), "BM1234");
    EXPECT_EQ(whole->size, 6u);
    const auto part = ReadRegularFile(Path(name), 2);
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(part->bytes.size(), 2u);
    EXPECT_EQ(part->size, 6u);
  }
}

// None of these may block or read anything: each is as good as a missing file.
TEST_F(RegularFile, GivesNothingForWhatIsNoRegularFile) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  std::vector<Case> cases = {
      {"missing", [](const std::string&) {}},
      {"folder", [](const std::string& path) { fs::create_directory(PathFromUtf8(path)); }},
  };
#ifndef _WIN32
  cases.push_back(
      {"dangling link", [](const std::string& path) { fs::create_symlink("nowhere", path); }});
#endif
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)  // node's file system there makes no FIFOs
  cases.push_back(
      {"FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }});
#endif
  for (const Case& c : cases) {
    const std::string path = Path(c.name);
    c.make(path);
    EXPECT_FALSE(ReadRegularFile(path, 100).has_value()) << c.name;
  }
#ifdef _WIN32
  EXPECT_FALSE(ReadRegularFile("NUL", 100).has_value()) << "a device";
  EXPECT_FALSE(ReadRegularFile("CON", 100).has_value()) << "the console";
#else
  EXPECT_FALSE(ReadRegularFile("/dev/null", 100).has_value()) << "a device";
#endif
}

}  // namespace
