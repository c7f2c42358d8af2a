/*
 * Gives a test a current directory of its own with a background bitmap in it. The current
 * directory belongs to the whole process, so objects whose lives overlap must end in reverse
 * order, and threads running meanwhile see the change too.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BmpBuilder.h"
#include "tests/support/ProcessId.h"

// A 24-bit bitmap file, white all over.
inline std::vector<uint8_t> WhiteBitmap(int32_t width, int32_t height) {
  BmpBuilder b;
  b.width = width;
  b.height = height;
  // Bitmap rows are padded to a multiple of 4 bytes: 401 pixels take 1203 bytes, stored as 1204.
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  b.rows.assign(stride * static_cast<size_t>(height), 0xFF);
  return b.Build();
}

// A fresh current directory for one test, holding a white 401 x 401 "1.bmp"; the previous
// current directory comes back afterwards.
class BackgroundDirectory {
 public:
  explicit BackgroundDirectory(const std::string& name)
      : previous_(std::filesystem::current_path()),
        directory_(std::filesystem::temp_directory_path() /
                   ("redblue-" + ProcessId() + "-" + name)) {
    std::filesystem::create_directories(directory_);
    std::filesystem::current_path(directory_);
    WriteBackground(WhiteBitmap(401, 401));
  }
  ~BackgroundDirectory() {
    // Leave the directory before deleting it, since Windows refuses to remove a current directory.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }
  // A copy would restore and delete a second time.
  BackgroundDirectory(const BackgroundDirectory&) = delete;
  BackgroundDirectory& operator=(const BackgroundDirectory&) = delete;

  static void WriteBackground(const std::vector<uint8_t>& bytes) {
    std::ofstream("1.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  static void RemoveBackground() { std::filesystem::remove("1.bmp"); }

 private:
  std::filesystem::path previous_, directory_;
};
