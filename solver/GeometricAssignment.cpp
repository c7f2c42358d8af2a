#include "solver/GeometricAssignment.h"

#include <algorithm>
#include <cmath>

#include "solver/Distance.h"
#include "solver/PointGrid.h"
#include "solver/SparseAssignment.h"

namespace {

// Reduced costs this far below zero are the rounding of the double-precision search, not a
// pair that could undercut the matching: three roundings of 2^-53 of the magnitudes, doubled.
double Slack(double cost, double u, double v) {
  return (std::fabs(cost) + std::fabs(u) + std::fabs(v)) * 0x1p-51;
}

void AddIfNew(SparseAssignment& search, const std::vector<TPoint>& red,
              const std::vector<TPoint>& blue, size_t i, size_t j) {
  if (!search.HasEdge(i, j)) search.AddEdge(i, j, PointDistance(red[i], blue[j]));
}

// Gives each stuck row twice as many nearest blue points as it had, until it reaches a free
// column (with all blue points it must).
void Widen(SparseAssignment& search, const PointGrid& blueGrid, const std::vector<TPoint>& red,
           const std::vector<TPoint>& blue, std::vector<size_t>& reach,
           const std::vector<size_t>& stuck) {
  for (size_t i : stuck) {
    reach[i] = std::min(blue.size(), 2 * reach[i]);
    for (size_t j : blueGrid.Nearest(red[i], reach[i])) AddIfNew(search, red, blue, i, j);
    search.Refit(i);
  }
}

// Adds, for each red point, the few pairs that undercut the current potentials most; returns
// how many pairs undercut them at all. (All of them at once would bring in many pairs that the
// next solve makes harmless.)
size_t Price(SparseAssignment& search, PointGrid& blueGrid, const std::vector<TPoint>& red,
             const std::vector<TPoint>& blue) {
  constexpr size_t kPerRow = 4;
  const std::vector<double>& u = search.RowPotentials();
  const std::vector<double>& v = search.ColumnPotentials();
  blueGrid.SetWeights(v);
  size_t undercutting = 0;
  std::vector<std::pair<double, size_t>> worst;
  for (size_t i = 0; i < red.size(); ++i) {
    worst.clear();
    for (size_t j : blueGrid.WithinWeightedReach(red[i], u[i])) {
      const double cost = PointDistance(red[i], blue[j]);
      const double reduced = cost - u[i] - v[j];
      if (reduced >= -Slack(cost, u[i], v[j]) || search.HasEdge(i, j)) continue;
      worst.push_back({reduced, j});
    }
    if (worst.empty()) continue;
    undercutting += worst.size();
    const size_t keep = std::min(kPerRow, worst.size());
    std::partial_sort(worst.begin(), worst.begin() + static_cast<std::ptrdiff_t>(keep),
                      worst.end());
    for (size_t k = 0; k < keep; ++k) {
      search.AddEdge(i, worst[k].second, PointDistance(red[i], blue[worst[k].second]));
    }
    search.Refit(i);
  }
  return undercutting;
}

}  // namespace

GeometricAssignment SolveGeometricAssignment(const std::vector<TPoint>& red,
                                             const std::vector<TPoint>& blue, size_t k) {
  const size_t n = red.size();
  PointGrid blueGrid(blue);
  const PointGrid redGrid(red);
  SparseAssignment search(n);
  std::vector<size_t> reach(n, std::min(k, n));
  for (size_t i = 0; i < n; ++i) {
    for (size_t j : blueGrid.Nearest(red[i], reach[i]))
      search.AddEdge(i, j, PointDistance(red[i], blue[j]));
  }
  for (size_t j = 0; j < n; ++j) {
    for (size_t i : redGrid.Nearest(blue[j], std::min(k, n))) AddIfNew(search, red, blue, i, j);
  }
  search.StartGreedily();
  GeometricAssignment result;
  for (;;) {
    ++result.rounds;
    for (std::vector<size_t> stuck = search.MatchFreeRows(); !stuck.empty();
         stuck = search.MatchFreeRows()) {
      Widen(search, blueGrid, red, blue, reach, stuck);
    }
    if (Price(search, blueGrid, red, blue) == 0) break;
  }
  result.way.resize(n);
  for (size_t i = 0; i < n; ++i) result.way[i] = static_cast<int32_t>(search.ColumnOf(i));
  result.rowPotential = search.RowPotentials();
  result.columnPotential = search.ColumnPotentials();
  result.edges = search.EdgeCount();
  return result;
}
