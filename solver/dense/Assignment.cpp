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
DoubleWord MostNegativeReducedCost(const double* costs, const std::vector<double>& v, double u) {
  DoubleWord least = 0.0;
  for (size_t j = 0; j < v.size(); ++j) {
    const double reduced = costs[j] - v[j] - u;
    if (reduced > ReducedCostSlack(costs[j], v[j], u)) continue;
    least = std::min(least, DoubleWord(costs[j]) - u - v[j]);
  }
  return least;
}

template <class Costs>
DoubleWord WayGap(const Costs& costs, const AssignmentSolution& solution) {
  DoubleWord gap = 0.0;
  for (size_t i = 0; i < costs.Size(); ++i) {
    const size_t j = static_cast<size_t>(solution.way[i]);
    gap += costs.At(i, j) - solution.rowPotential[i] - solution.columnPotential[j];
  }
  return gap;
}

// DoubleWord precision makes the search's potentials feasible: each row's potential comes down
// by its most negative reduced cost, if any, so that they bound every way's total from below.
template <class Costs>
AssignmentSolution Feasible(const Costs& costs, const AugmentingPaths<double, Costs>& search) {
  AssignmentSolution solution;
  solution.way = search.Way();
  solution.rowPotential.assign(search.RowPotentials().begin(), search.RowPotentials().end());
  solution.columnPotential.assign(search.ColumnPotentials().begin(),
                                  search.ColumnPotentials().end());
  for (size_t i = 0; i < costs.Size(); ++i) {
    solution.rowPotential[i] +=
        MostNegativeReducedCost(costs.Row(i), search.ColumnPotentials(), search.RowPotentials()[i]);
  }
  solution.gap = WayGap(costs, solution);
  return solution;
}

template <class Costs>
AssignmentSolution SolveFrom(const Costs& costs, const TWayArr& way,
                             const std::vector<double>& columnPotential) {
  const size_t n = costs.Size();
  std::vector<double> u(n, std::numeric_limits<double>::infinity());
  for (size_t i = 0; i < n; ++i) {
    const double* row = costs.Row(i);
    for (size_t j = 0; j < n; ++j) u[i] = std::min(u[i], row[j] - columnPotential[j]);
  }
  std::vector<size_t> loose;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = static_cast<size_t>(way[i]);
    const double cost = costs.At(i, j);
    const double reduced = cost - columnPotential[j] - u[i];
    if (reduced > TightPairSlack(cost, u[i], columnPotential[j])) loose.push_back(i);
  }
  AugmentingPaths<double, Costs> search(costs, way, std::move(u), columnPotential);
  search.Rematch(loose);
  return Feasible(costs, search);
}

}  // namespace

AssignmentSolution SolveAssignment(const TLenMatr& lenMatr) {
  const MatrixCosts costs(lenMatr);
  AugmentingPaths<double> search(costs);
  search.Solve();
  return Feasible(costs, search);
}

AssignmentSolution SolveAssignmentFrom(const TLenMatr& lenMatr, const TWayArr& way,
                                       const std::vector<double>& columnPotential) {
  return SolveFrom(MatrixCosts(lenMatr), way, columnPotential);
}

AssignmentSolution SolveAssignmentFrom(const std::vector<TPoint>& red,
                                       const std::vector<TPoint>& blue, const TWayArr& way,
                                       const std::vector<double>& columnPotential) {
  return SolveFrom(PointCosts(red, blue), way, columnPotential);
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
