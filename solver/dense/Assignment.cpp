#include "solver/dense/Assignment.h"

#include <algorithm>
#include <cmath>

#include "solver/arithmetic/RoundingSlack.h"
#include "solver/dense/AugmentingPaths.h"

namespace {

// Row i's most negative reduced cost in double-word precision, or 0. The row is looked at in
// double precision first (the potentials are doubles, so that is the same sum rounded three
// times, off by at most 2^-52 of the magnitudes): only pairs that come out no more than that
// above zero can be negative, and only those are worked out in double-word precision.
DoubleWord MostNegativeReducedCost(const TLenMatr& lenMatr, const AugmentingPaths<double>& search,
                                   size_t i) {
  const std::vector<double>& v = search.ColumnPotentials();
  const double u = search.RowPotentials()[i];
  const std::vector<double>& costs = lenMatr[i];
  DoubleWord least = 0.0;
  for (size_t j = 0; j < costs.size(); ++j) {
    const double reduced = costs[j] - v[j] - u;
    if (reduced > ReducedCostSlack(costs[j], v[j], u)) continue;
    least = std::min(least, DoubleWord(costs[j]) - u - v[j]);
  }
  return least;
}

}  // namespace

AssignmentSolution SolveAssignment(const TLenMatr& lenMatr) {
  AugmentingPaths<double> search(lenMatr);
  search.Solve();
  // DoubleWord precision then makes the potentials feasible: each row's potential comes down by
  // its most negative reduced cost, if any, so that they bound every way's total from below.
  const size_t n = lenMatr.size();
  AssignmentSolution solution;
  solution.way = search.Way();
  solution.rowPotential.assign(search.RowPotentials().begin(), search.RowPotentials().end());
  solution.columnPotential.assign(search.ColumnPotentials().begin(),
                                  search.ColumnPotentials().end());
  for (size_t i = 0; i < n; ++i)
    solution.rowPotential[i] += MostNegativeReducedCost(lenMatr, search, i);
  for (size_t i = 0; i < n; ++i) {
    const size_t j = static_cast<size_t>(solution.way[i]);
    solution.gap += lenMatr[i][j] - solution.rowPotential[i] - solution.columnPotential[j];
  }
  return solution;
}
DoubleWord ReducedCostErrorBound(const TLenMatr& lenMatr, const AssignmentSolution& solution) {
  // Each reduced cost takes two double-word subtractions and a sum of N of them N
  // additions, each off by at most 2^-64 of the magnitudes involved. Sixteen times that, over
  // the largest magnitudes that can occur, is a generous bound.
  const size_t n = lenMatr.size();
  DoubleWord magnitude = 0.0;
  double largestLength = 0.0;
  for (size_t i = 0; i < n; ++i) {
    magnitude += Abs(solution.rowPotential[i]) + Abs(solution.columnPotential[i]);
    for (double length : lenMatr[i]) largestLength = std::max(largestLength, length);
  }
  magnitude += DoubleWord(largestLength) * static_cast<double>(n);
  return 16.0 * static_cast<double>(n + 1) * Ldexp(magnitude, -64);
}
