#include "solver/geometric/SparseLexFirst.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "solver/arithmetic/Distance.h"
#include "solver/arithmetic/DoubleWord.h"
#include "solver/geometric/PairsInReach.h"
#include "solver/geometric/PointTree.h"
#include "solver/parallel/WorkerPool.h"
#include "solver/ties/LexFirstWithinBudget.h"
#include "solver/ties/TieBudget.h"

namespace {

// Rows a thread takes at once.
constexpr size_t kRowsAChunk = 256;

// Pairs within the tie budget held at most (each held twice, by row and by column, 4 bytes
// each; their distances are worked out again where needed): 256 MB. Tables with huge groups
// of exactly tying points come near it, and clustered points at 100,000 pairs (a flow between
// clusters far apart leaves many pairs within a fraction of a unit of the least total).
constexpr size_t kMaxTiePairs = size_t{1} << 25;

// The pairs that a way within the budget can use, and where the tie-break starts: the way,
// potentials feasible for every pair, the budget. The lists are many small blocks of their
// exact size rather than two large ones: those reuse the memory that the solve before has just
// given back, where large blocks would come on top.
struct TieGraph {
  std::vector<std::vector<uint32_t>> byRow;     // columns, ascending
  std::vector<std::vector<uint32_t>> byColumn;  // rows, ascending
  TieStart start;
};

// The tie graph's pairs as the tie-break reads them, their distances worked out again.
class GraphPairs {
 public:
  GraphPairs(const std::vector<TPoint>& red, const std::vector<TPoint>& blue, const TieGraph& graph)
      : red_(red), blue_(blue), graph_(graph) {}

  size_t Size() const { return red_.size(); }
  double Cost(size_t row, size_t column) const { return PointDistance(red_[row], blue_[column]); }

  template <class Visit>
  void ForEachColumnBefore(size_t row, size_t end, Visit visit) const {
    for (const uint32_t column : graph_.byRow[row]) {
      if (column >= end || visit(column)) return;
    }
  }

  template <class Visit>
  void ForEachRowAfter(size_t column, size_t row, Visit visit) const {
    const std::vector<uint32_t>& rows = graph_.byColumn[column];
    for (auto k = std::upper_bound(rows.begin(), rows.end(), row); k != rows.end(); ++k) visit(*k);
  }

 private:
  const std::vector<TPoint>& red_;
  const std::vector<TPoint>& blue_;
  const TieGraph& graph_;
};

DoubleWord WayTotal(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                    const TWayArr& way) {
  DoubleWord total = 0.0;
  for (size_t i = 0; i < way.size(); ++i) {
    total += PointDistance(red[i], blue[static_cast<size_t>(way[i])]);
  }
  return total;
}

// The row's columns in reach, with the way's own column.
RowReach RowColumnsInReach(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                           const GeometricAssignment& solution, const PointTree& tree, double reach,
                           double largestV, size_t i) {
  RowReach row = ColumnsInReach(red[i], solution.rowPotential[i], blue, solution.columnPotential,
                                tree, reach, largestV);
  const auto wayColumn = static_cast<uint32_t>(solution.way[i]);
  if (std::find(row.columns.begin(), row.columns.end(), wayColumn) == row.columns.end()) {
    row.columns.push_back(wayColumn);
  }
  return row;
}

DoubleWord Reduced(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                   const TieGraph& graph, size_t row, size_t column) {
  return PointDistance(red[row], blue[column]) - graph.start.rowPotential[row] -
         graph.start.columnPotential[column];
}

DoubleWord ComputeBudget(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                         const TieGraph& graph) {
  const size_t n = red.size();
  DoubleWord gap = 0.0;
  for (size_t i = 0; i < n; ++i) {
    gap += Reduced(red, blue, graph, i, static_cast<size_t>(graph.start.way[i]));
  }
  return LexFirstBudget(n, WayTotal(red, blue, graph.start.way) - gap,
                        PotentialMagnitude(graph.start.rowPotential, graph.start.columnPotential));
}

// Of the pairs in reach, held by row, keeps those within the budget (and the way's own), in
// column order, and lists them by column too. A way within the budget uses no other pair: every
// reduced cost is at least minus the double-word rounding (2^-100 of the potentials), so each of
// its N pairs has a reduced cost within the budget plus N such roundings (KeepWithinBudget).
void KeepPairsWithinBudget(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                           TieGraph& graph, WorkerPool& workers) {
  const size_t n = graph.start.rowPotential.size();
  const DoubleWord keep = KeepWithinBudget(n, graph.start.budget, graph.start.rowPotential,
                                           graph.start.columnPotential);
  workers.ForEachChunk(n, kRowsAChunk, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      std::vector<uint32_t>& columns = graph.byRow[i];
      const auto wayColumn = static_cast<uint32_t>(graph.start.way[i]);
      std::erase_if(columns, [&](uint32_t j) {
        return j != wayColumn && !(Reduced(red, blue, graph, i, j) <= keep);
      });
      std::sort(columns.begin(), columns.end());
      columns.shrink_to_fit();
    }
  });
  std::vector<uint32_t> perColumn(n, 0);
  for (size_t i = 0; i < n; ++i) {
    for (uint32_t j : graph.byRow[i]) ++perColumn[j];
  }
  graph.byColumn.resize(n);
  for (size_t j = 0; j < n; ++j) graph.byColumn[j].reserve(perColumn[j]);
  for (size_t i = 0; i < n; ++i) {
    for (uint32_t j : graph.byRow[i]) graph.byColumn[j].push_back(static_cast<uint32_t>(i));
  }
}

// The pairs in reach are held, each row's in a block of its own size: nearly all of them are
// within the budget too, and finding them once more took as long as finding them. The rows are
// found side by side; once the count passes the limit, the rest are not looked for (whether it
// does is the same however the rows are shared out).
std::optional<TieGraph> BuildTieGraph(const std::vector<TPoint>& red,
                                      const std::vector<TPoint>& blue,
                                      const GeometricAssignment& solution, size_t maxPairs,
                                      WorkerPool& workers) {
  const size_t n = red.size();
  TieGraph graph;
  graph.start.way = solution.way;
  graph.start.rowPotential.resize(n);
  graph.start.columnPotential.assign(solution.columnPotential.begin(),
                                     solution.columnPotential.end());
  const double reach =
      TieReach(n, LargestMagnitude(solution.rowPotential),
               LargestMagnitude(solution.columnPotential), WayTotal(red, blue, solution.way));
  const double largestV = LargestMagnitude(solution.columnPotential);
  PointTree tree(blue);
  tree.SetWeights(solution.columnPotential);
  graph.byRow.resize(n);
  const size_t limit = std::min(maxPairs, kMaxTiePairs);
  std::atomic<size_t> pairs = 0;
  workers.ForEachChunk(n, kRowsAChunk, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end && pairs.load() <= limit; ++i) {
      const RowReach row = RowColumnsInReach(red, blue, solution, tree, reach, largestV, i);
      if ((pairs += row.columns.size()) > limit) return;
      graph.byRow[i].assign(row.columns.begin(), row.columns.end());
      graph.start.rowPotential[i] = DoubleWord(solution.rowPotential[i]) + row.lowering;
    }
  });
  if (pairs.load() > limit) return std::nullopt;
  graph.start.budget = ComputeBudget(red, blue, graph);
  KeepPairsWithinBudget(red, blue, graph, workers);
  return graph;
}

}  // namespace

std::optional<TWayArr> LexFirstWayOverSparsePairs(const std::vector<TPoint>& red,
                                                  const std::vector<TPoint>& blue,
                                                  const GeometricAssignment& solution,
                                                  size_t maxPairs, size_t threads) {
  std::optional<TieGraph> graph = [&] {
    WorkerPool workers(threads);
    return BuildTieGraph(red, blue, solution, maxPairs, workers);
  }();
  if (!graph) return std::nullopt;
  TieStart start = std::move(graph->start);
  return LexFirstWithinBudget(GraphPairs(red, blue, *graph), std::move(start));
}
