#pragma once

#include <vector>

#include "geometry/TPoint.h"
#include "solver/reference/ReferenceWays.h"

// The exhaustive search as first written: all N! ways are stored, then measured, and the first
// way of least total wins. Its memory grows as N!*N; it serves as the yardstick for FindBestWay.
TWayArr FindBestWayByEnumeration(const std::vector<TPoint>& redPoints,
                                 const std::vector<TPoint>& bluePoints);

// The choice step on its own: the first way, in the order of ways, whose total is least.
TWayArr ChooseFirstLeast(const TMatrix& ways, const TLenMatr& lenMatr);
