#include "solver/SparseLexFirst.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <queue>
#include <utility>

#include "solver/Distance.h"
#include "solver/Extended.h"
#include "solver/LexFirstOptimalWay.h"
#include "solver/PointTree.h"
#include "solver/RotateAlongPath.h"

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// Pairs within the tie budget held at most (each held twice, by row and by column, 4 bytes
// each; their distances are worked out again where needed): 256 MB. Tables with huge groups
// of exactly tying points come near it, and clustered points at 100,000 pairs (a flow between
// clusters far apart leaves many pairs within a fraction of a unit of the least total).
constexpr size_t kMaxTiePairs = size_t{1} << 25;

// The pairs that a way within the budget can use, and potentials feasible for every pair. The
// lists are many small blocks of their exact size rather than two large ones: those reuse the
// memory that the solve before has just given back, where large blocks would come on top.
struct TieGraph {
  std::vector<std::vector<uint32_t>> byRow;     // columns, ascending
  std::vector<std::vector<uint32_t>> byColumn;  // rows, ascending
  std::vector<Extended> u, v;
  TWayArr way;
  Extended budget = 0.0;
};

double LargestMagnitude(const std::vector<double>& values) {
  double largest = 0.0;
  for (double value : values) largest = std::max(largest, std::fabs(value));
  return largest;
}

Extended WayTotal(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                  const TWayArr& way) {
  Extended total = 0.0;
  for (size_t i = 0; i < way.size(); ++i) {
    total += PointDistance(red[i], blue[static_cast<size_t>(way[i])]);
  }
  return total;
}

// How far above its potentials a pair may lie and still be part of a way within the budget,
// from above: LexFirstBudget is at most the tolerance plus its rounding allowance, taken here
// for a least sum no larger than the way's and for potentials a little larger than the
// search's (the feasibility step below lowers them by no more than their rounding), with room
// for KeepPairsWithinBudget's margin.
double TieReach(const GeometricAssignment& solution, Extended wayTotal) {
  const size_t n = solution.way.size();
  const double magnitude =
      (LargestMagnitude(solution.rowPotential) + LargestMagnitude(solution.columnPotential)) *
      (1.0 + 0x1p-30);
  const double tolerance = TieTolerance(n, wayTotal).ToDouble() * (1.0 + 0x1p-40);
  const double count = static_cast<double>(n + 2);
  const double rounding = 8.0 * count * count * 0x1p-100 * (2.0 * magnitude + tolerance);
  return (tolerance + rounding) * (1.0 + 0x1p-20) + static_cast<double>(n) * 0x1p-88 * magnitude;
}

// Row i's columns within `reach` of its potentials, found through the tree (every blue point
// nearer than u[i] + reach + v[j], the query's bound being strict; the margins cover the
// double sums and keep the bound above zero when every distance is), with the way's own
// column, and how far its potential must come down in double-word precision for every pair
// to be feasible: pairs the query passed over lie above the potentials by more than `reach`.
struct RowReach {
  std::vector<uint32_t> columns;
  Extended lowering = 0.0;  // zero or less
};

RowReach ColumnsInReach(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                        const GeometricAssignment& solution, const PointTree& tree, double reach,
                        double largestV, size_t i) {
  const double u = solution.rowPotential[i];
  const double base = std::nextafter(u + reach + (std::fabs(u) + largestV + reach) * 0x1p-48,
                                     std::numeric_limits<double>::infinity());
  const auto wayColumn = static_cast<uint32_t>(solution.way[i]);
  bool hasWayPair = false;
  RowReach row;
  for (size_t j : tree.WithinWeightedReach(red[i], base)) {
    const double cost = PointDistance(red[i], blue[j]);
    const double v = solution.columnPotential[j];
    if (cost - u - v > reach + (cost + std::fabs(u) + std::fabs(v)) * 0x1p-50) continue;
    row.columns.push_back(static_cast<uint32_t>(j));
    hasWayPair |= j == wayColumn;
    row.lowering = std::min(row.lowering, Extended(cost) - u - Extended(v));
  }
  if (!hasWayPair) row.columns.push_back(wayColumn);
  return row;
}

Extended Reduced(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                 const TieGraph& graph, size_t row, size_t column) {
  return PointDistance(red[row], blue[column]) - graph.u[row] - graph.v[column];
}

Extended ComputeBudget(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                       const TieGraph& graph) {
  const size_t n = red.size();
  Extended gap = 0.0, largestU = 0.0, largestV = 0.0;
  for (size_t i = 0; i < n; ++i) {
    gap += Reduced(red, blue, graph, i, static_cast<size_t>(graph.way[i]));
    largestU = std::max(largestU, Abs(graph.u[i]));
    largestV = std::max(largestV, Abs(graph.v[i]));
  }
  return LexFirstBudget(n, WayTotal(red, blue, graph.way) - gap, largestU + largestV);
}

// Of the pairs in reach, held by row, keeps those within the budget (and the way's own), in
// column order, and lists them by column too. A way within the budget uses no other pair: every
// reduced cost is at least minus the double-word rounding (2^-100 of the potentials), so each of
// its N pairs has a reduced cost within the budget plus N such roundings; the margin is far
// above that.
void KeepPairsWithinBudget(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                           TieGraph& graph) {
  const size_t n = graph.u.size();
  double magnitude = 0.0, largestV = 0.0;
  for (size_t i = 0; i < n; ++i) {
    magnitude = std::max(magnitude, std::fabs(graph.u[i].ToDouble()));
    largestV = std::max(largestV, std::fabs(graph.v[i].ToDouble()));
  }
  magnitude += largestV;
  const Extended keep =
      graph.budget * (1.0 + 0x1p-30) + static_cast<double>(n) * 0x1p-90 * magnitude;
  std::vector<uint32_t> perColumn(n, 0);
  for (size_t i = 0; i < n; ++i) {
    std::vector<uint32_t>& columns = graph.byRow[i];
    const auto wayColumn = static_cast<uint32_t>(graph.way[i]);
    std::erase_if(columns, [&](uint32_t j) {
      return j != wayColumn && !(Reduced(red, blue, graph, i, j) <= keep);
    });
    std::sort(columns.begin(), columns.end());
    columns.shrink_to_fit();
    for (uint32_t j : columns) ++perColumn[j];
  }
  graph.byColumn.resize(n);
  for (size_t j = 0; j < n; ++j) graph.byColumn[j].reserve(perColumn[j]);
  for (size_t i = 0; i < n; ++i) {
    for (uint32_t j : graph.byRow[i]) graph.byColumn[j].push_back(static_cast<uint32_t>(i));
  }
}

// The pairs in reach are held, each row's in a block of its own size: nearly all of them are
// within the budget too, and finding them once more took as long as finding them.
TieGraph BuildTieGraph(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                       const GeometricAssignment& solution, size_t maxPairs) {
  const size_t n = red.size();
  TieGraph graph;
  graph.way = solution.way;
  graph.u.resize(n);
  graph.v.assign(solution.columnPotential.begin(), solution.columnPotential.end());
  const double reach = TieReach(solution, WayTotal(red, blue, solution.way));
  const double largestV = LargestMagnitude(solution.columnPotential);
  PointTree tree(blue);
  tree.SetWeights(solution.columnPotential);
  graph.byRow.resize(n);
  size_t pairs = 0;
  for (size_t i = 0; i < n; ++i) {
    const RowReach row = ColumnsInReach(red, blue, solution, tree, reach, largestV, i);
    pairs += row.columns.size();
    if (pairs > std::min(maxPairs, kMaxTiePairs)) throw std::bad_alloc();
    graph.byRow[i].assign(row.columns.begin(), row.columns.end());
    graph.u[i] = Extended(solution.rowPotential[i]) + row.lowering;
  }
  graph.budget = ComputeBudget(red, blue, graph);
  KeepPairsWithinBudget(red, blue, graph);
  return graph;
}

// The rows are settled in order as in LexFirstOptimalWay, over the pairs of the tie graph; the
// searches there touch only the rows that a path within the budget reaches. Its potential
// shifts, which move every open row by the budget left unless a search reached it, are kept
// as one offset added to every row's potential and taken from every column's (closed rows and
// columns, which no later step reads, move with them).
class SparseBudgetedLexFirst {
 public:
  SparseBudgetedLexFirst(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                         TieGraph graph)
      : red_(red),
        blue_(blue),
        g_(std::move(graph)),
        n_(g_.u.size()),
        column_(n_),
        owner_(n_),
        distance_(n_),
        via_(n_),
        done_(n_, 0),
        seen_(n_, 0) {
    for (size_t i = 0; i < n_; ++i) {
      column_[i] = static_cast<size_t>(g_.way[i]);
      owner_[column_[i]] = i;
    }
    for (size_t i = 0; i < n_; ++i) used_ += ReducedNow(i, column_[i]);
  }

  TWayArr Run() {
    for (size_t row = 0; row < n_; ++row) SettleRow(row);
    TWayArr way(n_);
    for (size_t i = 0; i < n_; ++i) way[i] = static_cast<int32_t>(column_[i]);
    return way;
  }

 private:
  Extended U(size_t row) const { return g_.u[row] + offset_; }
  Extended V(size_t column) const { return g_.v[column] - offset_; }
  double Cost(size_t row, size_t column) const { return PointDistance(red_[row], blue_[column]); }
  Extended ReducedNow(size_t row, size_t column) const {
    return Cost(row, column) - U(row) - V(column);
  }

  void SettleRow(size_t row) {
    const Extended left = g_.budget - used_;
    if (!HasEarlierColumnWithin(row, left)) return;
    FindDistancesTo(row, left);
    for (const uint32_t column : g_.byRow[row]) {
      if (column >= column_[row]) break;
      const size_t from = owner_[column];
      if (from <= row || !done_[from]) continue;
      const Extended figure = ReducedNow(row, column) + distance_[from];
      if (figure <= left) {
        used_ += std::max(Extended(0.0), figure);
        ShiftPotentials(row, left);
        RotateAlongPath(column_, owner_, via_, row, column);
        return;
      }
    }
  }

  bool HasEarlierColumnWithin(size_t row, Extended left) const {
    for (const uint32_t column : g_.byRow[row]) {
      if (column >= column_[row]) return false;
      if (owner_[column] > row && ReducedNow(row, column) <= left) return true;
    }
    return false;
  }

  // As in LexFirstOptimalWay: distance_[k] is the least reduced cost of an alternating path
  // from open row k to `row`'s column, exact for the rows marked done (those within `limit`).
  void FindDistancesTo(size_t row, Extended limit) {
    for (size_t k : reached_) done_[k] = seen_[k] = 0;
    reached_.clear();
    const auto later = [](const Entry& a, const Entry& b) { return b.first < a.first; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> heap(later);
    const auto offer = [&](size_t k, Extended cost, size_t via) {
      if (cost > limit || (seen_[k] && !(cost < distance_[k]))) return;
      if (!seen_[k]) reached_.push_back(k);
      seen_[k] = 1;
      distance_[k] = cost;
      via_[k] = via;
      heap.push({cost, k});
    };
    const size_t target = column_[row];
    const Extended vTarget = V(target);
    for (const uint32_t k : g_.byColumn[target]) {
      if (k > row) offer(k, Cost(k, target) - U(k) - vTarget, target);
    }
    while (!heap.empty()) {
      const auto [least, nearest] = heap.top();
      heap.pop();
      if (done_[nearest] || distance_[nearest] < least) continue;
      done_[nearest] = 1;
      const size_t freed = column_[nearest];
      const Extended base = least - V(freed);
      for (const uint32_t k : g_.byColumn[freed]) {
        if (k > row && !done_[k]) offer(k, Cost(k, freed) - U(k) + base, freed);
      }
    }
  }

  void ShiftPotentials(size_t row, Extended cap) {
    offset_ += cap;
    for (size_t k : reached_) {
      if (!done_[k]) continue;
      const Extended back = distance_[k] - cap;
      g_.u[k] += back;
      g_.v[column_[k]] -= back;
    }
    g_.v[column_[row]] += cap;  // it passes to an open row unshifted
  }

  using Entry = std::pair<Extended, size_t>;

  const std::vector<TPoint>& red_;
  const std::vector<TPoint>& blue_;
  TieGraph g_;
  size_t n_;
  std::vector<size_t> column_, owner_;
  std::vector<Extended> distance_;
  std::vector<size_t> via_;
  std::vector<char> done_, seen_;
  std::vector<size_t> reached_;  // the rows the last search gave a path cost
  Extended offset_ = 0.0;
  Extended used_ = 0.0;
};

}  // namespace

TWayArr SparseLexFirstOptimalWay(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                                 const GeometricAssignment& solution, size_t maxPairs) {
  return SparseBudgetedLexFirst(red, blue, BuildTieGraph(red, blue, solution, maxPairs)).Run();
}
