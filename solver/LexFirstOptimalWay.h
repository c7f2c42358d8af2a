#pragma once

#include <cstddef>

#include "solver/Assignment.h"
#include "solver/Ways.h"

// Among all ways whose sum of distances lies within TieTolerance of the least sum, the
// lexicographically first, from an optimal assignment. O(N^3): the rows are settled in order,
// each on its smallest column that some completion within the tolerance allows; the tolerance
// is one budget for the whole way, not one for each pair.
TWayArr LexFirstOptimalWay(const TLenMatr& lenMatr, const AssignmentSolution& solution);

// How far apart two totals of N distances may be and still count as equal, for a least
// total of about `least`.
Extended TieTolerance(size_t n, Extended least);

// What the reduced costs of a way may add up to, under feasible potentials whose largest
// magnitudes (row plus column) are `potentialMagnitude`, for the way to lie within TieTolerance
// of the least total, after every rounding of the tie-break's arithmetic.
Extended LexFirstBudget(size_t n, Extended least, Extended potentialMagnitude);
