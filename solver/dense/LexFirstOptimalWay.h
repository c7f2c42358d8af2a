#pragma once

#include <functional>

#include "solver/Ways.h"
#include "solver/dense/Assignment.h"

// Among all ways whose sum of distances lies within TieTolerance of the least sum, the
// lexicographically first, from an optimal assignment over the whole distance matrix. O(N^3):
// the rows are settled in order, each on its smallest column that some completion within the
// tolerance allows; the tolerance is one budget for the whole way, not one for each pair.
TWayArr LexFirstWayOverMatrix(const TLenMatr& lenMatr, const AssignmentSolution& solution);

// The same without the matrix, every distance worked out from the points when it is needed:
// the same way, in memory in proportion to N. `settled`, if given, hears after each row how
// many rows are settled.
TWayArr LexFirstWayOverEveryPair(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                                 const AssignmentSolution& solution,
                                 const std::function<void(size_t)>& settled = {});
