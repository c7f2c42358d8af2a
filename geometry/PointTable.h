#pragma once

#include <vector>

#include "geometry/TPoint.h"

// The points of a table of pairs: red point i and blue point i come from row i + 1.
struct PointTable {
  std::vector<TPoint> red;
  std::vector<TPoint> blue;
};
