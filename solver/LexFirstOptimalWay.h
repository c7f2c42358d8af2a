#pragma once

#include <cstddef>

#include "Assignment.h"
#include "Ways.h"

// The lexicographically first way of least total, where totals that differ by no more than
// TieTolerance are taken as equal. O(N^3): the assignment method, then a tie-break over the
// pairs that are tight under its potentials.
TWayArr LexFirstOptimalWay(const TLenMatr& lenMatr);

// The same tie-break, from a given optimal solution.
TWayArr LexFirstOptimalWay(const TLenMatr& lenMatr, const AssignmentSolution& solution);

// How far apart two totals of N distances may be and still count as equal, for a least
// total of about `least`.
long double TieTolerance(size_t n, long double least);
