#pragma once

#include <vector>

#include "Ways.h"

// A least-total assignment with the dual potentials that prove it optimal:
// row[i] + column[j] <= lenMatr[i][j] for all i, j, with equality on the way's pairs
// (up to the rounding of extended-precision arithmetic).
struct AssignmentSolution {
  TWayArr way;
  std::vector<long double> rowPotential;
  std::vector<long double> columnPotential;
};

// Shortest augmenting paths with potentials (the Hungarian method), O(N^3), in long double.
// Which of several optimal ways it returns is arbitrary.
AssignmentSolution SolveAssignment(const TLenMatr& lenMatr);

// A bound on the rounding error of a reduced cost lenMatr[i][j] - row[i] - column[j], and of
// any sum of N of them, as the solution's potentials give them.
long double ReducedCostErrorBound(const TLenMatr& lenMatr, const AssignmentSolution& solution);
