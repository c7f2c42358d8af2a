#include "solver/geometric/SparseAssignment.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "solver/arithmetic/RoundingSlack.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

SparseAssignment::SparseAssignment(size_t n, size_t maxEdges)
    : n_(n),
      maxEdges_(maxEdges),
      edges_(n),
      u_(n, 0.0),
      v_(n, 0.0),
      columnOf_(n, kFree),
      rowOf_(n, kFree),
      pathCost_(n, kInfinity),
      from_(n, kFree),
      heap_(n, pathCost_.data()) {}

void SparseAssignment::AddEdge(size_t row, size_t column, double cost) {
  if (edgeCount_ == maxEdges_) {
    full_ = true;
    return;
  }
  edges_[row].emplace_back(static_cast<uint32_t>(column), cost);
  ++edgeCount_;
}

bool SparseAssignment::HasEdge(size_t row, size_t column) const {
  return std::any_of(edges_[row].begin(), edges_[row].end(),
                     [column](const Edge& e) { return e.column == column; });
}

void SparseAssignment::StartWith(std::vector<double> rowPotential,
                                 std::vector<double> columnPotential) {
  u_ = std::move(rowPotential);
  v_ = std::move(columnPotential);
  MatchTightPairs();
}

// Tight up to the rounding of the potentials' own subtraction.
void SparseAssignment::MatchTightPairs() {
  for (size_t i = 0; i < n_; ++i) {
    for (const Edge& e : edges_[i]) {
      if (rowOf_[e.column] == kFree &&
          Reduced(i, e) <= TightPairSlack(e.Cost(), u_[i], v_[e.column])) {
        rowOf_[e.column] = i;
        columnOf_[i] = e.column;
        break;
      }
    }
  }
}

// The free rows in a scattered order: taken in the points' order, free rows next to each
// other compete for the same free columns nearby and each later one searches farther, where
// scattered, each mostly finds one near it (docs/performance.md, "The solver's choices"). The
// scattering is fixed, the same on every machine.
std::vector<size_t> SparseAssignment::MatchFreeRows() {
  std::vector<size_t> free;
  for (size_t i = 0; i < n_; ++i) {
    if (columnOf_[i] == kFree) free.push_back(i);
  }
  uint64_t state = 0x9E3779B97F4A7C15u;  // xorshift64
  for (size_t k = free.size(); k > 1; --k) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    std::swap(free[k - 1], free[state % k]);
  }
  std::vector<size_t> stuck;
  for (size_t i : free) {
    if (!Augment(i)) stuck.push_back(i);
  }
  std::sort(stuck.begin(), stuck.end());
  return stuck;
}

std::vector<size_t> SparseAssignment::FreeColumns() const {
  std::vector<size_t> free;
  for (size_t j = 0; j < n_; ++j) {
    if (rowOf_[j] == kFree) free.push_back(j);
  }
  return free;
}

void SparseAssignment::Refit(size_t row) {
  double least = kInfinity;
  for (const Edge& e : edges_[row]) least = std::min(least, e.Cost() - v_[e.column]);
  if (least >= u_[row]) return;
  u_[row] = least;
  const size_t column = columnOf_[row];
  if (column == kFree) return;
  for (const Edge& e : edges_[row]) {
    if (e.column == column && Reduced(row, e) > 0.0) {
      columnOf_[row] = kFree;
      rowOf_[column] = kFree;
    }
  }
}

// Dijkstra over the columns from the free row `start`; path costs are sums of reduced costs
// (negative ones, rounding, count as zero). On reaching a free column at cost D, each settled
// column's v drops and each reached row's u rises by D less its own cost, which keeps every
// edge feasible and makes the path tight; then the path is flipped.
bool SparseAssignment::Augment(size_t start) {
  std::vector<size_t> settledColumns;
  // The cheapest free column seen so far: no path that costs as much needs a heap entry.
  double bound = kInfinity;
  // A settled column needs no test of its own: its path cost is at most `base`, which no
  // path through a later row undercuts.
  double* const pathCost = pathCost_.data();
  const double* const v = v_.data();
  const auto relax = [&](size_t row, double base) {
    const double u = u_[row];
    for (const Edge& e : edges_[row]) {
      const double cost = base + std::max(0.0, e.Cost() - u - v[e.column]);
      if (cost < pathCost[e.column] && cost <= bound) {
        if (pathCost[e.column] == kInfinity) touched_.push_back(e.column);
        pathCost[e.column] = cost;
        from_[e.column] = row;
        heap_.Lower(e.column);
        if (rowOf_[e.column] == kFree) bound = cost;
      }
    }
  };
  relax(start, 0.0);
  size_t freeColumn = kFree;
  double reached = 0.0;
  while (!heap_.Empty()) {
    const size_t column = heap_.PopLeast();
    const double cost = pathCost_[column];
    settledColumns.push_back(column);
    if (rowOf_[column] == kFree) {
      freeColumn = column;
      reached = cost;
      break;
    }
    relax(rowOf_[column], cost);
  }
  if (freeColumn != kFree) {
    u_[start] += reached;
    for (size_t column : settledColumns) {
      const double rise = reached - pathCost_[column];
      v_[column] -= rise;
      if (rowOf_[column] != kFree) u_[rowOf_[column]] += rise;
    }
    for (size_t column = freeColumn;;) {
      const size_t row = from_[column];
      const size_t previous = columnOf_[row];
      columnOf_[row] = column;
      rowOf_[column] = row;
      if (row == start) break;
      column = previous;
    }
  }
  heap_.Clear();
  for (size_t column : touched_) {
    pathCost_[column] = kInfinity;
    from_[column] = kFree;
  }
  touched_.clear();
  return freeColumn != kFree;
}
