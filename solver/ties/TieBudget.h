#pragma once

#include <cstddef>
#include <vector>

#include "solver/arithmetic/DoubleWord.h"

// How far apart two totals of N distances may be and still count as equal, for a least
// total of about `least`.
DoubleWord TieTolerance(size_t n, DoubleWord least);

// The largest row potential's magnitude plus the largest column potential's, as LexFirstBudget
// takes it.
DoubleWord PotentialMagnitude(const std::vector<DoubleWord>& rowPotential,
                              const std::vector<DoubleWord>& columnPotential);

// What the reduced costs of a way may add up to, under feasible potentials whose largest
// magnitudes (row plus column) are `potentialMagnitude`, for the way to lie within TieTolerance
// of the least total, after every rounding of the tie-break's arithmetic.
DoubleWord LexFirstBudget(size_t n, DoubleWord least, DoubleWord potentialMagnitude);
