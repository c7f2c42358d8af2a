#pragma once

#include <vector>

#include "platform/core/TPoint.h"
#include "solver/Ways.h"

// The Euclidean distance between two points: the exact squared distance (128-bit integers),
// its square root in extended precision, rounded once to double.
double PointDistance(TPoint red, TPoint blue);

// LenMatr[i][j] = PointDistance(red[i], blue[j]).
TLenMatr BuildLenMatr(const std::vector<TPoint>& red, const std::vector<TPoint>& blue);

// The total length of the way (as WayLength gives it) from the points themselves.
double WayLength(const TWayArr& way, const std::vector<TPoint>& red,
                 const std::vector<TPoint>& blue);
