#pragma once

#include "solver/Ways.h"
#include "solver/dense/Assignment.h"

// Among all ways whose sum of distances lies within TieTolerance of the least sum, the
// lexicographically first, from an optimal assignment over the whole distance matrix. O(N^3):
// the rows are settled in order, each on its smallest column that some completion within the
// tolerance allows; the tolerance is one budget for the whole way, not one for each pair.
TWayArr LexFirstWayOverMatrix(const TLenMatr& lenMatr, const AssignmentSolution& solution);
