#pragma once

#include <vector>

#include "geometry/TPoint.h"
#include "solver/Ways.h"

// The Euclidean distance between two points: the exact squared distance (128-bit integers),
// its square root in extended precision, rounded once to double.
double PointDistance(TPoint red, TPoint blue);

// LenMatr[i][j] = PointDistance(red[i], blue[j]).
TLenMatr BuildLenMatr(const std::vector<TPoint>& red, const std::vector<TPoint>& blue);

// The total length of the way: its distances summed for ascending red index, each addition
// in extended precision rounded to double.
double WayLength(const TWayArr& way, const TLenMatr& lenMatr);

// The total length of the way (as WayLength gives it) from the points themselves.
double WayLength(const TWayArr& way, const std::vector<TPoint>& red,
                 const std::vector<TPoint>& blue);
