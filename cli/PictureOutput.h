#pragma once

#include <string>

#include "cli/PointTable.h"
#include "solver/Ways.h"

// What --picture says in a build without a toolkit (REDBLUE_BACKEND=none).
inline constexpr const char* kCannotDrawMessage =
    "this build of redblue-solve cannot draw pictures (--picture): it was built without a toolkit";

// Whether this build draws pictures.
bool CanDrawPictures();

// Draws what the window shows after a solve (./1.bmp, the plane, the dots and the green
// segments) and writes it to `path`: BMP when the name ends in ".bmp", PNG otherwise.
// Needs what the toolkit needs to draw (HeadlessGui).
void WritePicture(const PointTable& table, const TWayArr& way, const std::string& path);
