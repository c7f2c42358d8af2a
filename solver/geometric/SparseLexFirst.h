#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "geometry/TPoint.h"
#include "solver/Ways.h"
#include "solver/geometric/GeometricAssignment.h"

// Among all ways whose sum of distances lies within TieTolerance of the least sum, the
// lexicographically first, from a geometric assignment's least way and potentials, without
// the N x N distance matrix: only pairs whose reduced cost fits in the tie budget can be part
// of such a way, and tree queries find them all; the tie-break over them is the matrix path's
// (LexFirstWithinBudget). None when there are more than `maxPairs` of those pairs (every point
// in one place, for instance, makes every pair one), or more than 2^25. `threads` share out
// the search for those pairs.
std::optional<TWayArr> LexFirstWayOverSparsePairs(const std::vector<TPoint>& red,
                                                  const std::vector<TPoint>& blue,
                                                  const GeometricAssignment& solution,
                                                  size_t maxPairs = size_t{1} << 25,
                                                  size_t threads = 1);
