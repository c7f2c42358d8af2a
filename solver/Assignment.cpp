#include "Assignment.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
constexpr size_t kFree = static_cast<size_t>(-1);

// Shortest augmenting paths over dual potentials that stay feasible
// (u[i] + v[j] <= cost[i][j]) with every assigned pair tight.
class AugmentingPaths {
 public:
  explicit AugmentingPaths(const TLenMatr& cost)
      : cost_(cost),
        n_(cost.size()),
        u_(n_, 0.0L),
        v_(n_, 0.0L),
        columnOfRow_(n_, kFree),
        rowOfColumn_(n_, kFree),
        pathCost_(n_),
        previousRow_(n_),
        remaining_(n_),
        visitedRows_(),
        visitedColumns_() {}

  AssignmentSolution Solve() {
    ReduceColumns();
    SetRowPotentials();
    for (size_t row = 0; row < n_; ++row) {
      if (columnOfRow_[row] == kFree) Augment(row);
    }
    AssignmentSolution solution;
    solution.way.resize(n_);
    for (size_t i = 0; i < n_; ++i) solution.way[i] = static_cast<int32_t>(columnOfRow_[i]);
    solution.rowPotential = std::move(u_);
    solution.columnPotential = std::move(v_);
    return solution;
  }

 private:
  // Each column's potential becomes its least cost; a column goes to the row of that least
  // cost when the row is still free. Most rows are settled here without a search.
  void ReduceColumns() {
    for (size_t j = 0; j < n_; ++j) {
      size_t best = 0;
      for (size_t i = 1; i < n_; ++i) {
        if (cost_[i][j] < cost_[best][j]) best = i;
      }
      v_[j] = cost_[best][j];
      if (columnOfRow_[best] == kFree) {
        columnOfRow_[best] = j;
        rowOfColumn_[j] = best;
      }
    }
  }

  // Assigned rows: the reduced cost of their own column is zero. Free rows: their least
  // reduced cost, so that all reduced costs are non-negative.
  void SetRowPotentials() {
    for (size_t i = 0; i < n_; ++i) {
      const std::vector<double>& costs = cost_[i];
      if (columnOfRow_[i] != kFree) {
        u_[i] = costs[columnOfRow_[i]] - v_[columnOfRow_[i]];
        continue;
      }
      long double least = kInfinity;
      for (size_t j = 0; j < n_; ++j) least = std::min(least, costs[j] - v_[j]);
      u_[i] = least;
    }
  }

  // Dijkstra from a free row over reduced costs up to the nearest free column; the
  // potentials are brought up to date once, at the end.
  void Augment(size_t startRow) {
    std::fill(pathCost_.begin(), pathCost_.end(), kInfinity);
    for (size_t j = 0; j < n_; ++j) remaining_[j] = j;
    size_t remainingCount = n_;
    visitedRows_.clear();
    visitedColumns_.clear();
    long double reached = 0.0L;
    size_t row = startRow;
    size_t sink = kFree;
    while (sink == kFree) {
      visitedRows_.push_back(row);
      const std::vector<double>& costs = cost_[row];
      const long double base = reached - u_[row];
      long double lowest = kInfinity;
      size_t lowestAt = 0;
      for (size_t k = 0; k < remainingCount; ++k) {
        const size_t j = remaining_[k];
        const long double through = base + costs[j] - v_[j];
        if (through < pathCost_[j]) {
          previousRow_[j] = row;
          pathCost_[j] = through;
        }
        if (pathCost_[j] < lowest || (pathCost_[j] == lowest && rowOfColumn_[j] == kFree)) {
          lowest = pathCost_[j];
          lowestAt = k;
        }
      }
      reached = lowest;
      const size_t column = remaining_[lowestAt];
      visitedColumns_.push_back(column);
      remaining_[lowestAt] = remaining_[--remainingCount];
      if (rowOfColumn_[column] == kFree) {
        sink = column;
      } else {
        row = rowOfColumn_[column];
      }
    }
    u_[startRow] += reached;
    for (size_t i : visitedRows_) {
      if (i != startRow) u_[i] += reached - pathCost_[columnOfRow_[i]];
    }
    for (size_t j : visitedColumns_) v_[j] -= reached - pathCost_[j];
    for (size_t column = sink;;) {
      const size_t i = previousRow_[column];
      rowOfColumn_[column] = i;
      std::swap(columnOfRow_[i], column);
      if (i == startRow) break;
    }
  }

  const TLenMatr& cost_;
  size_t n_;
  std::vector<long double> u_, v_;
  std::vector<size_t> columnOfRow_, rowOfColumn_;
  std::vector<long double> pathCost_;
  std::vector<size_t> previousRow_, remaining_, visitedRows_, visitedColumns_;
};

}  // namespace

AssignmentSolution SolveAssignment(const TLenMatr& lenMatr) {
  return AugmentingPaths(lenMatr).Solve();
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
