#pragma once

#include <string>

#include "cli/PointTable.h"
#include "solver/Ways.h"

// Draws what the window shows after a solve (./1.bmp, the plane, the dots and the green
// segments) and writes it to `path`: BMP when the name ends in ".bmp", PNG otherwise.
// Needs a GUI application object (HeadlessGui).
void WritePicture(const PointTable& table, const TWayArr& way, const std::string& path);
