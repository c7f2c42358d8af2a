#pragma once

#include <functional>
#include <string>

#include "cli/PointTable.h"
#include "solver/Ways.h"

// What --picture says in a build without a toolkit (REDBLUE_BACKEND=none).
inline constexpr const char* kCannotDrawMessage =
    "this build of redblue-solve cannot draw pictures (--picture): it was built without a toolkit";

// How the command draws what the window shows after a solve (./1.bmp, the plane, the dots and
// the green segments) to a file: BMP when its name ends in ".bmp", PNG otherwise. An empty
// `write` is a build that cannot draw. `prepare`, if given, runs before the table is read, so
// that drawing that cannot start fails before the solve.
struct PictureOutput {
  std::function<void()> prepare;
  std::function<void(const PointTable&, const TWayArr&, const std::string& path)> write;
};

// Draws in this process; needs what the toolkit needs to draw (HeadlessGui).
void WritePicture(const PointTable& table, const TWayArr& way, const std::string& path);
