#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "solver/Ways.h"
#include "solver/dense/CostRows.h"

namespace augmenting_detail {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
inline constexpr size_t kFree = static_cast<size_t>(-1);

// All ones when the condition holds, else zero.
inline size_t Mask(bool condition) {
  return -static_cast<size_t>(condition);
}

// By value, so that a running minimum stays in a register.
template <class Number>
Number Least(Number a, Number b) {
  return a < b ? a : b;
}

// One Dijkstra step: lowers the path costs of the remaining columns to what they cost through
// one more row (`base` is that row's path cost less its potential), and returns the least of
// them with its place in `remaining`. Free of branches, whose outcomes would be as good as
// random, and with two running minima so that each comparison waits for half as many; kept
// apart from the search so that its values stay in registers.
template <class Number>
std::pair<Number, size_t> ScanRow(std::span<const size_t> remaining, const double* costs,
                                  const Number* v, Number base, Number* pathCost) {
  Number lowest[2] = {kInfinity, kInfinity};
  size_t lowestAt[2] = {0, 0};
  const auto relax = [&](size_t k, size_t lane) {
    const size_t j = remaining[k];
    const Number now = Least<Number>(base + costs[j] - v[j], pathCost[j]);
    pathCost[j] = now;
    const size_t lower = Mask(now < lowest[lane]);
    lowest[lane] = Least<Number>(now, lowest[lane]);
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

}  // namespace augmenting_detail

// Shortest augmenting paths over every pair with dual potentials that stay feasible
// (u[i] + v[j] <= cost[i][j]) with every assigned pair tight, up to rounding; the potentials
// and path costs are `Number`s: double for the search from scratch, DoubleWord where a way must
// be least to within far less than double's rounding (the tie-break's start). The distances
// come from `Costs` (CostRows.h), a row at a time.
template <class Number, class Costs = MatrixCosts>
class AugmentingPaths {
  static constexpr size_t kFree = augmenting_detail::kFree;
  static constexpr double kInfinity = augmenting_detail::kInfinity;

 public:
  explicit AugmentingPaths(Costs cost)
      : cost_(std::move(cost)),
        n_(cost_.Size()),
        u_(n_, 0.0),
        v_(n_, 0.0),
        columnOfRow_(n_, kFree),
        rowOfColumn_(n_, kFree),
        pathCost_(n_),
        remaining_(n_) {}

  // From a way and potentials feasible for every pair, under which its pairs need not be tight.
  AugmentingPaths(Costs cost, const TWayArr& way, std::vector<Number> rowPotential,
                  std::vector<Number> columnPotential)
      : AugmentingPaths(std::move(cost)) {
    u_ = std::move(rowPotential);
    v_ = std::move(columnPotential);
    for (size_t i = 0; i < n_; ++i) {
      columnOfRow_[i] = static_cast<size_t>(way[i]);
      rowOfColumn_[columnOfRow_[i]] = i;
    }
  }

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

  // The rows are freed and matched again, by shortest augmenting paths.
  void Rematch(const std::vector<size_t>& rows) {
    for (size_t row : rows) {
      freeColumns_.push_back(columnOfRow_[row]);
      rowOfColumn_[columnOfRow_[row]] = kFree;
      columnOfRow_[row] = kFree;
    }
    for (size_t row : rows) Augment(row);
  }

  TWayArr Way() const {
    TWayArr way(n_);
    for (size_t i = 0; i < n_; ++i) way[i] = static_cast<int32_t>(columnOfRow_[i]);
    return way;
  }
  const std::vector<Number>& RowPotentials() const { return u_; }
  const std::vector<Number>& ColumnPotentials() const { return v_; }

 private:
  // Each column's potential becomes its least cost; a column goes to the row of that least
  // cost when the row is still free. Most rows are settled here without a search. The minima
  // are taken row by row, the way the matrix lies in memory; of equal costs the first row's
  // counts.
  void ReduceColumns() {
    std::vector<size_t> bestRow(n_, 0);
    const double* first = cost_.Row(0);
    std::copy(first, first + n_, v_.begin());
    for (size_t i = 1; i < n_; ++i) {
      const double* costs = cost_.Row(i);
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
      if (columnOfRow_[i] != kFree) {
        u_[i] = cost_.At(i, columnOfRow_[i]) - v_[columnOfRow_[i]];
        continue;
      }
      const double* costs = cost_.Row(i);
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
    std::fill(pathCost_.begin(), pathCost_.end(), Number(kInfinity));
    for (size_t j = 0; j < n_; ++j) remaining_[j] = j;
    size_t remainingCount = n_;
    visitedRows_.clear();
    visitedColumns_.clear();
    visitedBase_.clear();
    Number reached = 0.0;
    for (size_t row = startRow;;) {
      visitedRows_.push_back(row);
      visitedBase_.push_back(reached - u_[row]);
      const auto [lowest, lowestAt] =
          augmenting_detail::ScanRow<Number>({remaining_.data(), remainingCount}, cost_.Row(row),
                                             v_.data(), visitedBase_.back(), pathCost_.data());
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
      Number least = kInfinity;
      for (size_t t = 0; t <= step; ++t) {
        const Number through = visitedBase_[t] + cost_.At(visitedRows_[t], column) - v_[column];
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

  Costs cost_;
  size_t n_;
  std::vector<Number> u_, v_;
  std::vector<size_t> columnOfRow_, rowOfColumn_;
  std::vector<Number> pathCost_;
  std::vector<size_t> remaining_, visitedRows_, visitedColumns_, freeColumns_;
  std::vector<Number> visitedBase_;
};
