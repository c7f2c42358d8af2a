#include "solver/dense/Assignment.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "solver/arithmetic/RoundingSlack.h"
#include "solver/dense/AugmentingPaths.h"

namespace {

// Row i's most negative reduced cost in double-word precision, or 0. The row is looked at in
// double precision first (the potentials are doubles, so that is the same sum rounded three
// times, off by at most 2^-52 of the magnitudes): only pairs that come out no more than that
// above zero can be negative, and only those are worked out in double-word precision.
DoubleWord MostNegativeReducedCost(const std::vector<double>& costs, const std::vector<double>& v,
                                   double u) {
  DoubleWord least = 0.0;
  for (size_t j = 0; j < costs.size(); ++j) {
    const double reduced = costs[j] - v[j] - u;
    if (reduced > ReducedCostSlack(costs[j], v[j], u)) continue;
    least = std::min(least, DoubleWord(costs[j]) - u - v[j]);
  }
  return least;
}

DoubleWord WayGap(const TLenMatr& lenMatr, const AssignmentSolution& solution) {
  DoubleWord gap = 0.0;
  for (size_t i = 0; i < lenMatr.size(); ++i) {
    const size_t j = static_cast<size_t>(solution.way[i]);
    gap += lenMatr[i][j] - solution.rowPotential[i] - solution.columnPotential[j];
  }
  return gap;
}

// DoubleWord precision makes the search's potentials feasible: each row's potential comes down
// by its most negative reduced cost, if any, so that they bound every way's total from below.
AssignmentSolution Feasible(const TLenMatr& lenMatr, const AugmentingPaths<double>& search) {
  AssignmentSolution solution;
  solution.way = search.Way();
  solution.rowPotential.assign(search.RowPotentials().begin(), search.RowPotentials().end());
  solution.columnPotential.assign(search.ColumnPotentials().begin(),
                                  search.ColumnPotentials().end());
  for (size_t i = 0; i < lenMatr.size(); ++i) {
    solution.rowPotential[i] +=
        MostNegativeReducedCost(lenMatr[i], search.ColumnPotentials(), search.RowPotentials()[i]);
  }
  solution.gap = WayGap(lenMatr, solution);
  return solution;
}

}  // namespace

AssignmentSolution SolveAssignment(const TLenMatr& lenMatr) {
  AugmentingPaths<double> search(lenMatr);
  search.Solve();
  return Feasible(lenMatr, search);
}

AssignmentSolution SolveAssignmentFrom(const TLenMatr& lenMatr, const TWayArr& way,
                                       const std::vector<double>& columnPotential) {
  const size_t n = lenMatr.size();
  std::vector<double> u(n, std::numeric_limits<double>::infinity());
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) u[i] = std::min(u[i], lenMatr[i][j] - columnPotential[j]);
  }
  std::vector<size_t> loose;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = static_cast<size_t>(way[i]);
    const double reduced = lenMatr[i][j] - columnPotential[j] - u[i];
    if (reduced > TightPairSlack(lenMatr[i][j], u[i], columnPotential[j])) loose.push_back(i);
  }
  AugmentingPaths<double> search(lenMatr, way, std::move(u), columnPotential);
  search.Rematch(loose);
  return Feasible(lenMatr, search);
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
