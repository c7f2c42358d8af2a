#include "solver/Assignment.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr size_t kFree = static_cast<size_t>(-1);

// All ones when the condition holds, else zero.
size_t Mask(bool condition) {
  return -static_cast<size_t>(condition);
}

// By value, so that a running minimum stays in a register.
double Least(double a, double b) {
  return a < b ? a : b;
}

// One Dijkstra step: lowers the path costs of the remaining columns to what they cost through
// one more row (`base` is that row's path cost less its potential), and returns the least of
// them with its place in `remaining`. Free of branches, whose outcomes would be as good as
// random, and with two running minima so that each comparison waits for half as many; kept
// apart from the search so that its values stay in registers.
std::pair<double, size_t> ScanRow(std::span<const size_t> remaining, const double* costs,
                                  const double* v, double base, double* pathCost) {
  double lowest[2] = {kInfinity, kInfinity};
  size_t lowestAt[2] = {0, 0};
  const auto relax = [&](size_t k, size_t lane) {
    const size_t j = remaining[k];
    const double now = Least(base + costs[j] - v[j], pathCost[j]);
    pathCost[j] = now;
    const size_t lower = Mask(now < lowest[lane]);
    lowest[lane] = Least(now, lowest[lane]);
    lowestAt[lane] = (k & lower) | (lowestAt[lane] & ~lower);
  };
  size_t k = 0;
  for (; k + 1 < remaining.size(); k += 2) {
    relax(k, 0);
    relax(k + 1, 1);
  }
  if (k < remaining.size()) relax(k, 0);
  const size_t lane = lowest[1] < lowest[0] ? 1 : 0;
  return {lowest[lane], lowestAt[lane]};
}

// Shortest augmenting paths in double precision over dual potentials that stay feasible
// (u[i] + v[j] <= cost[i][j]) with every assigned pair tight, up to rounding.
class AugmentingPaths {
 public:
  explicit AugmentingPaths(const TLenMatr& cost)
      : cost_(cost),
        n_(cost.size()),
        u_(n_, 0.0),
        v_(n_, 0.0),
        columnOfRow_(n_, kFree),
        rowOfColumn_(n_, kFree),
        pathCost_(n_),
        remaining_(n_) {}

  void Solve() {
    ReduceColumns();
    SetRowPotentials();
    for (size_t j = 0; j < n_; ++j) {
      if (rowOfColumn_[j] == kFree) freeColumns_.push_back(j);
    }
    for (size_t row = 0; row < n_; ++row) {
      if (columnOfRow_[row] == kFree) Augment(row);
    }
  }

  TWayArr Way() const {
    TWayArr way(n_);
    for (size_t i = 0; i < n_; ++i) way[i] = static_cast<int32_t>(columnOfRow_[i]);
    return way;
  }
  const std::vector<double>& RowPotentials() const { return u_; }
  const std::vector<double>& ColumnPotentials() const { return v_; }

 private:
  // Each column's potential becomes its least cost; a column goes to the row of that least
  // cost when the row is still free. Most rows are settled here without a search. The minima
  // are taken row by row, the way the matrix lies in memory; of equal costs the first row's
  // counts.
  void ReduceColumns() {
    std::vector<size_t> bestRow(n_, 0);
    std::copy(cost_[0].begin(), cost_[0].end(), v_.begin());
    for (size_t i = 1; i < n_; ++i) {
      const double* costs = cost_[i].data();
      for (size_t j = 0; j < n_; ++j) {
        const bool lower = costs[j] < v_[j];
        v_[j] = lower ? costs[j] : v_[j];
        bestRow[j] = lower ? i : bestRow[j];
      }
    }
    for (size_t j = 0; j < n_; ++j) {
      const size_t best = bestRow[j];
      if (columnOfRow_[best] == kFree) {
        columnOfRow_[best] = j;
        rowOfColumn_[j] = best;
      }
    }
  }

  // Assigned rows: the reduced cost of their own column is zero. Free rows: their least
  // reduced cost, so that all reduced costs are non-negative; a free row whose least reduced
  // cost lies on a free column takes it (preferred among equals), as that pair is tight.
  void SetRowPotentials() {
    for (size_t i = 0; i < n_; ++i) {
      const std::vector<double>& costs = cost_[i];
      if (columnOfRow_[i] != kFree) {
        u_[i] = costs[columnOfRow_[i]] - v_[columnOfRow_[i]];
        continue;
      }
      double least = kInfinity;
      size_t leastAt = 0;
      for (size_t j = 0; j < n_; ++j) {
        const double reduced = costs[j] - v_[j];
        if (reduced < least || (reduced == least && rowOfColumn_[j] == kFree)) {
          least = reduced;
          leastAt = j;
        }
      }
      u_[i] = least;
      if (rowOfColumn_[leastAt] == kFree) {
        columnOfRow_[i] = leastAt;
        rowOfColumn_[leastAt] = i;
      }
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
    visitedBase_.clear();
    double reached = 0;
    for (size_t row = startRow;;) {
      visitedRows_.push_back(row);
      visitedBase_.push_back(reached - u_[row]);
      const auto [lowest, lowestAt] =
          ScanRow({remaining_.data(), remainingCount}, cost_[row].data(), v_.data(),
                  visitedBase_.back(), pathCost_.data());
      reached = lowest;
      size_t column = remaining_[lowestAt];
      remaining_[lowestAt] = remaining_[--remainingCount];
      // Of equally near columns a free one ends the search at once. Only the free columns
      // need a look for that, and they are few.
      if (rowOfColumn_[column] != kFree) {
        const auto free = std::find_if(freeColumns_.begin(), freeColumns_.end(),
                                       [&](size_t f) { return pathCost_[f] == reached; });
        if (free != freeColumns_.end()) column = *free;
      }
      visitedColumns_.push_back(column);
      if (rowOfColumn_[column] == kFree) break;
      row = rowOfColumn_[column];
    }
    freeColumns_.erase(std::find(freeColumns_.begin(), freeColumns_.end(), visitedColumns_.back()));
    const std::vector<std::pair<size_t, size_t>> path = PathBack();
    u_[startRow] += reached;
    for (size_t i : visitedRows_) {
      if (i != startRow) u_[i] += reached - pathCost_[columnOfRow_[i]];
    }
    for (size_t j : visitedColumns_) v_[j] -= reached - pathCost_[j];
    for (const auto& [i, column] : path) {
      rowOfColumn_[column] = i;
      columnOfRow_[i] = column;
    }
  }

  // The pairs of the augmenting path, from its free column back to its free row. A column
  // reached at step s took its path cost as the least over the rows visited at steps 0..s, so
  // its predecessor is the first of those rows that gives that least again.
  std::vector<std::pair<size_t, size_t>> PathBack() const {
    std::vector<std::pair<size_t, size_t>> path;
    for (size_t step = visitedColumns_.size() - 1;;) {
      const size_t column = visitedColumns_[step];
      size_t from = 0;
      double least = kInfinity;
      for (size_t t = 0; t <= step; ++t) {
        const double through = visitedBase_[t] + cost_[visitedRows_[t]][column] - v_[column];
        if (through < least) {
          least = through;
          from = t;
        }
      }
      path.push_back({visitedRows_[from], column});
      if (from == 0) return path;
      step = from - 1;
    }
  }

  const TLenMatr& cost_;
  size_t n_;
  std::vector<double> u_, v_;
  std::vector<size_t> columnOfRow_, rowOfColumn_;
  std::vector<double> pathCost_;
  std::vector<size_t> remaining_, visitedRows_, visitedColumns_, freeColumns_;
  std::vector<double> visitedBase_;
};

// Row i's most negative reduced cost in extended precision, or 0. The row is looked at in
// double precision first (the potentials are doubles, so that is the same sum rounded three
// times, off by at most 2^-52 of the magnitudes): only pairs that come out no more than that
// above zero can be negative, and only those are worked out in extended precision.
Extended MostNegativeReducedCost(const TLenMatr& lenMatr, const AugmentingPaths& search, size_t i) {
  const std::vector<double>& v = search.ColumnPotentials();
  const double u = search.RowPotentials()[i];
  const std::vector<double>& costs = lenMatr[i];
  Extended least = 0.0;
  for (size_t j = 0; j < costs.size(); ++j) {
    const double reduced = costs[j] - v[j] - u;
    const double slack = (std::fabs(costs[j]) + std::fabs(v[j]) + std::fabs(u)) * 0x1p-51;
    if (reduced > slack) continue;
    least = std::min(least, Extended(costs[j]) - u - v[j]);
  }
  return least;
}

}  // namespace

AssignmentSolution SolveAssignment(const TLenMatr& lenMatr) {
  AugmentingPaths search(lenMatr);
  search.Solve();
  // Extended precision then makes the potentials feasible: each row's potential comes down by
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
Extended ReducedCostErrorBound(const TLenMatr& lenMatr, const AssignmentSolution& solution) {
  // Each reduced cost takes two extended-precision subtractions and a sum of N of them N
  // additions, each off by at most 2^-64 of the magnitudes involved. Sixteen times that, over
  // the largest magnitudes that can occur, is a generous bound.
  const size_t n = lenMatr.size();
  Extended magnitude = 0.0;
  double largestLength = 0.0;
  for (size_t i = 0; i < n; ++i) {
    magnitude += Abs(solution.rowPotential[i]) + Abs(solution.columnPotential[i]);
    for (double length : lenMatr[i]) largestLength = std::max(largestLength, length);
  }
  magnitude += Extended(largestLength) * static_cast<double>(n);
  return 16.0 * static_cast<double>(n + 1) * Ldexp(magnitude, -64);
}
