#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/TPoint.h"
#include "platform/gui/TPicture.h"

// What the window shows after a solve, drawn in one go for a table already read: the background
// read from its file, the plane, each row's red dot then its blue dot, the segment pen, and the
// segments; way[i] is the index of red point i's blue partner.
void DrawSolution(TPicture& picture, const std::vector<TPoint>& red,
                  const std::vector<TPoint>& blue, const std::vector<int32_t>& way,
                  const std::string& background);
