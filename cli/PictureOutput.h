#pragma once

#include <functional>
#include <string>

#include "cli/TableReader.h"
#include "solver/Ways.h"

// What --picture says in a build without a toolkit (REDBLUE_BACKEND=none).
inline constexpr const char* kCannotDrawMessage =
    "this build of redblue-solve cannot draw pictures (--picture): it was built without a toolkit";

// The background that the window reads, from the folder it starts in.
inline constexpr const char* kDefaultBackground = "1.bmp";

// How the command draws what the window shows after a solve (a background bitmap file, the
// plane, the dots and the green segments) to a file: BMP when its name ends in ".bmp", PNG
// otherwise. An empty `write` is a build that cannot draw. `prepare`, if given, runs before the
// table is read, so that drawing that cannot start fails before the solve.
// `installedBackground` names the background that the program was installed with, for the
// hint when the default one is missing ("" for none).
struct PictureOutput {
  std::function<void()> prepare;
  std::function<void(const PointTable&, const TWayArr&, const std::string& path,
                     const std::string& background)>
      write;
  std::string installedBackground;
};

// Draws in this process; needs what the toolkit needs to draw (HeadlessGui).
void WritePicture(const PointTable& table, const TWayArr& way, const std::string& path,
                  const std::string& background);
