#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/TPoint.h"
#include "solver/Ways.h"

// Up to this many pairs, FindBestWay returns exactly what measuring all N! ways and keeping the
// first least total gives. Beyond it, totals within rounding noise of each other are ties.
inline constexpr size_t kExactWalkLimit = 10;

// Beyond this many pairs the distance matrix alone would take more than 256 MB.
inline constexpr size_t kMaxPairs = 5792;

// The way of least total length from red to blue points (both of the same length, at least 1),
// ties going to the lexicographically first way. Throws std::bad_alloc ("Out of memory") when
// memory runs out or N exceeds kMaxPairs.
TWayArr FindBestWay(const std::vector<TPoint>& redPoints, const std::vector<TPoint>& bluePoints);
