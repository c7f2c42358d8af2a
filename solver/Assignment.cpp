#include "Assignment.h"

#include <algorithm>
#include <cmath>
#include <limits>

AssignmentSolution SolveAssignment(const TLenMatr& lenMatr) {
  const size_t n = lenMatr.size();
  constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
  // One-based rows and columns; column 0 is the virtual start of every augmenting path.
  std::vector<long double> u(n + 1, 0.0L), v(n + 1, 0.0L), minReduced(n + 1);
  std::vector<size_t> rowOfColumn(n + 1, 0), previousColumn(n + 1, 0);
  std::vector<char> visited(n + 1);
  for (size_t row = 1; row <= n; ++row) {
    rowOfColumn[0] = row;
    size_t column = 0;
    std::fill(minReduced.begin(), minReduced.end(), kInfinity);
    std::fill(visited.begin(), visited.end(), 0);
    do {
      visited[column] = 1;
      const size_t i = rowOfColumn[column];
      const std::vector<double>& costs = lenMatr[i - 1];
      long double delta = kInfinity;
      size_t nextColumn = 0;
      for (size_t j = 1; j <= n; ++j) {
        if (visited[j]) continue;
        const long double reduced = costs[j - 1] - u[i] - v[j];
        if (reduced < minReduced[j]) {
          minReduced[j] = reduced;
          previousColumn[j] = column;
        }
        if (minReduced[j] < delta) {
          delta = minReduced[j];
          nextColumn = j;
        }
      }
      for (size_t j = 0; j <= n; ++j) {
        if (visited[j]) {
          u[rowOfColumn[j]] += delta;
          v[j] -= delta;
        } else {
          minReduced[j] -= delta;
        }
      }
      column = nextColumn;
    } while (rowOfColumn[column] != 0);
    do {
      const size_t previous = previousColumn[column];
      rowOfColumn[column] = rowOfColumn[previous];
      column = previous;
    } while (column != 0);
  }
  AssignmentSolution solution;
  solution.way.resize(n);
  solution.rowPotential.assign(u.begin() + 1, u.end());
  solution.columnPotential.assign(v.begin() + 1, v.end());
  for (size_t j = 1; j <= n; ++j) solution.way[rowOfColumn[j] - 1] = static_cast<int32_t>(j - 1);
  return solution;
}

long double ReducedCostErrorBound(const TLenMatr& lenMatr, const AssignmentSolution& solution) {
  // Each reduced cost takes two extended-precision subtractions and a sum of N of them N
  // additions, each off by at most 2^-64 of the magnitudes involved. Sixteen times that, over
  // the largest magnitudes that can occur, is a generous bound.
  const size_t n = lenMatr.size();
  long double magnitude = 0.0L;
  double largestLength = 0.0;
  for (size_t i = 0; i < n; ++i) {
    magnitude += std::fabs(solution.rowPotential[i]) + std::fabs(solution.columnPotential[i]);
    for (double length : lenMatr[i]) largestLength = std::max(largestLength, length);
  }
  magnitude += static_cast<long double>(n) * largestLength;
  return 16.0L * static_cast<long double>(n + 1) * std::ldexp(magnitude, -64);
}
