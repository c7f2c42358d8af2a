#pragma once

#include <vector>

#include "geometry/TPoint.h"
#include "solver/Ways.h"
#include "solver/arithmetic/DoubleWord.h"

// An assignment with dual potentials that bound every way's total from below:
// row[i] + column[j] <= lenMatr[i][j] for all i, j (up to the rounding of double-word
// arithmetic, see ReducedCostErrorBound). `gap`, the sum of the way's reduced costs, is how far
// the way's total can lie above the least: zero for an exact optimum, the rounding of the
// double-precision search otherwise.
struct AssignmentSolution {
  TWayArr way;
  std::vector<DoubleWord> rowPotential;
  std::vector<DoubleWord> columnPotential;
  DoubleWord gap = 0.0;
};

// Shortest augmenting paths with potentials (the Hungarian method), O(N^3), in double
// precision, with the potentials then made feasible in double-word precision (DoubleWord).
// Which of several optimal ways it returns is arbitrary.
AssignmentSolution SolveAssignment(const TLenMatr& lenMatr);

// The same from a least way found otherwise (the geometric path's) and its column potentials:
// the row potentials are taken as high as those allow, and the rows whose pairs are then not
// tight are matched again, so that the potentials' bound is as close to the least total as the
// search's from scratch (every bit below it is a bit less of the tie budget's room).
AssignmentSolution SolveAssignmentFrom(const TLenMatr& lenMatr, const TWayArr& way,
                                       const std::vector<double>& columnPotential);
// The same without the matrix: each row's distances are worked out from the points when the
// search reads it, the same distances in memory in proportion to N.
AssignmentSolution SolveAssignmentFrom(const std::vector<TPoint>& red,
                                       const std::vector<TPoint>& blue, const TWayArr& way,
                                       const std::vector<double>& columnPotential);

// A bound on the rounding error of a reduced cost lenMatr[i][j] - row[i] - column[j], and of
// any sum of N of them, as the solution's potentials give them.
DoubleWord ReducedCostErrorBound(const TLenMatr& lenMatr, const AssignmentSolution& solution);
