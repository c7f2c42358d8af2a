#include "solver/geometric/SparseLexFirst.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <utility>

#include "solver/arithmetic/Distance.h"
#include "solver/arithmetic/DoubleWord.h"
#include "solver/geometric/ListMemo.h"
#include "solver/geometric/PairsInReach.h"
#include "solver/geometric/PointTree.h"
#include "solver/parallel/WorkerPool.h"
#include "solver/ties/LexFirstWithinBudget.h"
#include "solver/ties/TieBudget.h"

namespace {

// Rows a thread takes at once.
constexpr size_t kRowsAChunk = 256;

// The potentials the tie-break starts from in double precision, and a pair's reduced cost under
// them worked out from these copies, which orders a column's rows: the tie-break asks for the
// rows of a column up to a bound on it.
struct StartCopies {
  StartCopies() = default;
  explicit StartCopies(const TieStart& start) {
    for (const DoubleWord& u : start.rowPotential) row.push_back(u.ToDouble());
    for (const DoubleWord& v : start.columnPotential) column.push_back(v.ToDouble());
  }
  double Reduced(double cost, size_t i, size_t j) const { return cost - row[i] - column[j]; }

  std::vector<double> row, column;
};

// A column's rows by their start reduced cost (of one cost, the smaller row first), made from
// each row's cost.
void OrderByStartReduced(std::vector<uint32_t>& rows, size_t column, const StartCopies& copies,
                         const auto& cost) {
  std::vector<std::pair<double, uint32_t>> keyed;
  keyed.reserve(rows.size());
  for (const uint32_t k : rows) keyed.emplace_back(copies.Reduced(cost(k), k, column), k);
  std::sort(keyed.begin(), keyed.end());
  for (size_t k = 0; k < keyed.size(); ++k) rows[k] = keyed[k].second;
}

// The pairs that a way within the budget can use, and where the tie-break starts: the way,
// potentials feasible for every pair, the budget. The lists are many small blocks of their
// exact size rather than two large ones: those reuse the memory that the solve before has just
// given back, where large blocks would come on top.
struct TieGraph {
  std::vector<std::vector<uint32_t>> byRow;     // columns, ascending
  std::vector<std::vector<uint32_t>> byColumn;  // rows, by OrderByStartReduced
  TieStart start;
  StartCopies copies;
  // Where the pairs within the budget are too many to hold, those held are the pairs whose
  // start reduced cost lies in a bucket up to `cutBucket` (CostBucket), and each row's way pair;
  // every pair of a start reduced cost up to `cut` is among them. Otherwise every pair is held.
  int64_t cutBucket = std::numeric_limits<int64_t>::max();
  double cut = std::numeric_limits<double>::infinity();
  std::vector<uint32_t> wayColumn;  // where there is a cut
  bool HeldBelowTheCut(size_t row, size_t column, double cost) const;
};

// The bucket of a start reduced cost in the count that chooses which pairs are held: the cost as
// a float, whose bits order as its value where it is positive, to 7 bits of its significand;
// costs of zero or less (rounding) in the first.
constexpr int kBucketShift = 16;
constexpr size_t kCostBuckets = size_t{1} << (32 - kBucketShift);
uint32_t CostBucket(double reduced) {
  const float value = static_cast<float>(reduced);
  if (!(value > 0.0f)) return 0;
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits >> kBucketShift;
}
// A value below which every cost lies in the bucket or an earlier one: the bucket's least.
double BucketFloor(uint32_t bucket) {
  const uint32_t bits = bucket << kBucketShift;
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return static_cast<double>(value);
}

bool TieGraph::HeldBelowTheCut(size_t row, size_t column, double cost) const {
  return int64_t{CostBucket(copies.Reduced(cost, row, column))} <= cutBucket;
}

// The tie graph's pairs as the tie-break reads them, their distances worked out again.
class GraphPairs {
 public:
  GraphPairs(const std::vector<TPoint>& red, const std::vector<TPoint>& blue, const TieGraph& graph)
      : red_(red), blue_(blue), graph_(graph) {}

  size_t Size() const { return red_.size(); }
  double Cost(size_t row, size_t column) const { return PointDistance(red_[row], blue_[column]); }

  // How far the reads stay within the pairs held.
  double CheapReach() const { return graph_.cut; }
  // A column's rows read again cost no tree query: the first round reads 2^-16 of what a search
  // can afford, where the searches through dense near ties mostly end.
  static constexpr unsigned kRounds = 16;

  // Past the cut, every column before `end`.
  template <class Visit>
  void ForEachColumnBefore(size_t row, size_t end, double bound, Visit visit) const {
    if (bound > graph_.cut) {
      for (size_t column = 0; column < end; ++column) {
        if (visit(column, Cost(row, column))) return;
      }
      return;
    }
    for (const uint32_t column : graph_.byRow[row]) {
      if (column >= end || visit(column, Cost(row, column))) return;
    }
  }

  // Past the cut, the rows of the pairs not held too.
  template <class Visit>
  void ForEachRowAfter(size_t column, size_t row, double bound, Visit visit) const {
    for (const uint32_t k : graph_.byColumn[column]) {
      const double cost = Cost(k, column);
      if (graph_.copies.Reduced(cost, k, column) > bound) break;
      if (k > row) visit(k, cost);
    }
    if (!(bound > graph_.cut)) return;
    for (size_t k = row + 1; k < Size(); ++k) {
      const double cost = Cost(k, column);
      if (graph_.wayColumn[k] != column && !graph_.HeldBelowTheCut(k, column, cost)) {
        visit(k, cost);
      }
    }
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

// Lists the pairs held by row by column too, each column's rows by their start reduced cost.
// Each thread takes a range of columns and goes through every row's columns (in order) for
// those of its range; their room is made on this thread, where the solve before has just freed
// its edges.
void ListByColumn(const std::vector<TPoint>& red, const std::vector<TPoint>& blue, TieGraph& graph,
                  WorkerPool& workers) {
  const size_t n = graph.byRow.size();
  const size_t columnsARange = (n + workers.Threads() - 1) / workers.Threads();
  const auto forEachInRange = [&](auto visit) {
    workers.ForEachChunk(n, columnsARange, [&](size_t begin, size_t end) {
      for (size_t i = 0; i < n; ++i) {
        const std::vector<uint32_t>& columns = graph.byRow[i];
        for (auto j = std::lower_bound(columns.begin(), columns.end(), begin);
             j != columns.end() && *j < end; ++j) {
          visit(i, *j);
        }
      }
    });
  };
  std::vector<uint32_t> rows(n, 0);
  forEachInRange([&](size_t, uint32_t j) { ++rows[j]; });
  graph.byColumn.resize(n);
  for (size_t j = 0; j < n; ++j) graph.byColumn[j].reserve(rows[j]);
  forEachInRange(
      [&](size_t i, uint32_t j) { graph.byColumn[j].push_back(static_cast<uint32_t>(i)); });
  graph.copies = StartCopies(graph.start);
  workers.ForEachChunk(n, kRowsAChunk, [&](size_t begin, size_t end) {
    for (size_t j = begin; j < end; ++j) {
      OrderByStartReduced(graph.byColumn[j], j, graph.copies,
                          [&](size_t k) { return PointDistance(red[k], blue[j]); });
    }
  });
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
  ListByColumn(red, blue, graph, workers);
}

// Holds the pairs in reach of least start reduced cost, as many as `most` (and each row's way
// pair): every pair's bucket is counted, and the buckets are taken from the first while their
// pairs fit. Each thread counts a chunk of rows on its own and adds its count in, so the count
// is the same however the rows are shared out.
void HoldPairsBelowACut(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
                        const GeometricAssignment& solution, const PointTree& tree, double reach,
                        size_t most, TieGraph& graph, WorkerPool& workers) {
  const size_t n = red.size();
  const double largestV = LargestMagnitude(solution.columnPotential);
  graph.copies = StartCopies(graph.start);
  const auto rowPairs = [&](size_t i) {
    return RowColumnsInReach(red, blue, solution, tree, reach, largestV, i).columns;
  };
  std::vector<size_t> count(kCostBuckets, 0);
  std::mutex counted;
  workers.ForEachChunk(n, kRowsAChunk, [&](size_t begin, size_t end) {
    std::vector<size_t> chunkCount(kCostBuckets, 0);
    for (size_t i = begin; i < end; ++i) {
      for (const uint32_t j : rowPairs(i)) {
        ++chunkCount[CostBucket(graph.copies.Reduced(PointDistance(red[i], blue[j]), i, j))];
      }
    }
    const std::lock_guard<std::mutex> lock(counted);
    for (size_t b = 0; b < kCostBuckets; ++b) count[b] += chunkCount[b];
  });
  size_t held = 0;
  graph.cutBucket = -1;
  while (static_cast<size_t>(graph.cutBucket + 1) < kCostBuckets &&
         held + count[static_cast<size_t>(graph.cutBucket + 1)] <= most) {
    held += count[static_cast<size_t>(++graph.cutBucket)];
  }
  graph.cut = graph.cutBucket < 0 ? -std::numeric_limits<double>::infinity()
                                  : BucketFloor(static_cast<uint32_t>(graph.cutBucket));
  graph.wayColumn.assign(solution.way.begin(), solution.way.end());
  graph.byRow.resize(n);
  workers.ForEachChunk(n, kRowsAChunk, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      std::vector<uint32_t> columns = rowPairs(i);
      std::erase_if(columns, [&](uint32_t j) {
        return j != graph.wayColumn[i] &&
               !graph.HeldBelowTheCut(i, j, PointDistance(red[i], blue[j]));
      });
      graph.byRow[i].assign(columns.begin(), columns.end());
    }
  });
}

// The pairs in reach are held, each row's in a block of its own size: nearly all of them are
// within the budget too, and finding them once more took as long as finding them. The rows are
// found side by side. Past `maxHeldPairs` none are held (`byRow` is left empty) and the rows are
// gone through for their potentials only, unless they are past `maxFoundAgainPairs` too, where
// those of least reduced cost are held (HoldPairsBelowACut); past `maxPairs` the rest are not
// looked at, and there is no graph (whether the count passes each is the same however the rows
// are shared out).
std::optional<TieGraph> BuildTieGraph(const std::vector<TPoint>& red,
                                      const std::vector<TPoint>& blue,
                                      const GeometricAssignment& solution, const PointTree& tree,
                                      double reach, const SparseTieOptions& options,
                                      WorkerPool& workers) {
  const size_t maxPairs = options.maxPairs, maxHeldPairs = options.maxHeldPairs;
  const size_t n = red.size();
  TieGraph graph;
  graph.start.way = solution.way;
  graph.start.rowPotential.resize(n);
  graph.start.columnPotential.assign(solution.columnPotential.begin(),
                                     solution.columnPotential.end());
  const double largestV = LargestMagnitude(solution.columnPotential);
  graph.byRow.resize(n);
  std::atomic<size_t> pairs = 0;
  workers.ForEachChunk(n, kRowsAChunk, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end && pairs.load() <= maxPairs; ++i) {
      const RowReach row = RowColumnsInReach(red, blue, solution, tree, reach, largestV, i);
      if ((pairs += row.columns.size()) <= maxHeldPairs) {
        graph.byRow[i].assign(row.columns.begin(), row.columns.end());
      }
      graph.start.rowPotential[i] = DoubleWord(solution.rowPotential[i]) + row.lowering;
    }
  });
  if (pairs.load() > maxPairs) return std::nullopt;
  if (pairs.load() > maxHeldPairs) std::vector<std::vector<uint32_t>>().swap(graph.byRow);
  graph.start.budget = ComputeBudget(red, blue, graph);
  if (pairs.load() > maxHeldPairs && pairs.load() > options.maxFoundAgainPairs) {
    HoldPairsBelowACut(red, blue, solution, tree, reach, maxHeldPairs, graph, workers);
  }
  if (!graph.byRow.empty()) KeepPairsWithinBudget(red, blue, graph, workers);
  return graph;
}

// What every reader of the pairs found again shares: the trees of both colours, the solution
// and the potentials the tie-break starts from.
struct TreePairs {
  TreePairs(const std::vector<TPoint>& red, const std::vector<TPoint>& blue,
            const GeometricAssignment& solution, const TieStart& start, const PointTree& blueTree,
            double reach)
      : red(red),
        blue(blue),
        solution(solution),
        rowPotential(start.rowPotential),
        columnPotential(start.columnPotential),
        copies(start),
        keep(KeepWithinBudget(red.size(), start.budget, start.rowPotential, start.columnPotential)),
        keepCopy(keep.ToDouble()),
        blueTree(blueTree),
        redTree(red),
        reach(reach),
        largestU(LargestMagnitude(solution.rowPotential)),
        largestV(LargestMagnitude(solution.columnPotential)),
        boundSlack((largestU + largestV + reach) * 0x1p-46),
        wayRow(red.size()) {
    redTree.SetWeights(solution.rowPotential);
    for (size_t i = 0; i < red.size(); ++i) wayRow[static_cast<size_t>(solution.way[i])] = i;
  }

  const std::vector<TPoint>& red;
  const std::vector<TPoint>& blue;
  const GeometricAssignment& solution;
  std::vector<DoubleWord> rowPotential, columnPotential;  // where the tie-break starts
  StartCopies copies;                                     // the same in double precision
  DoubleWord keep;
  double keepCopy;
  const PointTree& blueTree;
  PointTree redTree;
  double reach, largestU, largestV;
  // Above a start reduced cost from the copies, more than its rounding: the solution's reduced
  // cost of the pair is below the sum.
  double boundSlack;
  std::vector<size_t> wayRow;
};

// The pairs of a graph too large to hold, found again through the trees each time the
// tie-break asks for them: the same pairs as the graph would hold, each row's in the same
// order. The last row's list is kept, as the tie-break asks for it twice in a row, and the
// columns' lists in a memo of `heldColumnPairs` pairs a generation, as its searches ask for the
// same columns again and again. Each thread that tries rows side by side reads through a reader
// of its own, with a smaller memo.
class PairsInTrees {
 public:
  // 64 MB of rows a generation where the rows go one at a time; an eighth of it for each
  // thread's reader where they go side by side (up to 12 of them at 300,000 rows).
  static constexpr size_t kHeldColumnPairs = size_t{1} << 24;
  static constexpr size_t kSideReaderShare = 8;

  PairsInTrees(const TreePairs& shared, size_t heldColumnPairs)
      : shared_(shared), columnRows_(shared.red.size(), heldColumnPairs) {}

  PairsInTrees SideReader() const {
    return PairsInTrees(shared_, kHeldColumnPairs / kSideReaderShare);
  }

  size_t Size() const { return shared_.red.size(); }
  double Cost(size_t row, size_t column) const {
    return PointDistance(shared_.red[row], shared_.blue[column]);
  }

  template <class Visit>
  void ForEachColumnBefore(size_t row, size_t end, double bound, Visit visit) const {
    for (const uint32_t column : RowColumns(row, ReachFor(bound))) {
      if (column >= end || visit(column, Cost(row, column))) return;
    }
  }

  // A column's rows come in no order: the tie-break offers each one a path of its own, which
  // the others' do not change. Each comes with its start reduced cost, rounded down to a float,
  // so that a row above the bound is passed over before its distance is worked out.
  template <class Visit>
  void ForEachRowAfter(size_t column, size_t row, double bound, Visit visit) const {
    const std::span<const uint32_t> list = ColumnRows(column, ReachFor(bound));
    for (size_t e = 0; e < list.size(); e += 2) {
      const uint32_t k = list[e];
      if (k > row && !(FloatOf(list[e + 1]) > bound)) visit(k, Cost(k, column));
    }
  }

 private:
  // A list made for a reach holds it first, in two indices.
  static constexpr size_t kReachIndices = 2;
  static double MadeFor(std::span<const uint32_t> list) {
    uint64_t bits = (uint64_t{list[0]} << 32) | list[1];
    double reach;
    std::memcpy(&reach, &bits, sizeof reach);
    return reach;
  }
  static void StartList(std::vector<uint32_t>& list, double reach) {
    uint64_t bits;
    std::memcpy(&bits, &reach, sizeof bits);
    list.push_back(static_cast<uint32_t>(bits >> 32));
    list.push_back(static_cast<uint32_t>(bits));
  }
  // A value as a float no larger than it, in an index's room.
  static uint32_t FloatBelow(double value) {
    float below = static_cast<float>(value);
    if (static_cast<double>(below) > value) {
      below = std::nextafter(below, -std::numeric_limits<float>::infinity());
    }
    uint32_t bits;
    std::memcpy(&bits, &below, sizeof bits);
    return bits;
  }
  static double FloatOf(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return static_cast<double>(value);
  }

  // The reach under the solution's potentials that every pair of a start reduced cost up to
  // `bound` lies within: the start's rows lie below the solution's (they came down for
  // feasibility) and its columns are the solution's, so the pair's reduced cost under those is
  // at most its start one.
  double ReachFor(double bound) const {
    return std::clamp(bound + shared_.boundSlack, 0.0, shared_.reach);
  }
  // Lists are made for twice the reach asked for, so that the next, a little wider, finds it.
  double ReachToMake(double reach) const { return std::min(shared_.reach, 2.0 * reach); }

  // What the graph holds: the pairs in reach of the solution's potentials that are within the
  // budget under the tie-break's, and each row's pair of the way.
  bool Held(size_t row, size_t column, double cost) const {
    const GeometricAssignment& solution = shared_.solution;
    if (static_cast<size_t>(solution.way[row]) == column) return true;
    if (!InReach(cost, solution.rowPotential[row], solution.columnPotential[column],
                 shared_.reach)) {
      return false;
    }
    // In double precision first: only a pair near the edge needs the double-word test. The
    // copies' and the subtractions' rounding take four of 2^-53 of the magnitudes, and the
    // double-word arithmetic far less; 2^-50 of them all leaves room to spare.
    const double u = shared_.copies.row[row], v = shared_.copies.column[column];
    const double quick = shared_.copies.Reduced(cost, row, column);
    const double slack =
        (std::fabs(cost) + std::fabs(u) + std::fabs(v) + std::fabs(shared_.keepCopy)) * 0x1p-50;
    if (quick < shared_.keepCopy - slack) return true;
    if (quick > shared_.keepCopy + slack) return false;
    return DoubleWord(cost) - shared_.rowPotential[row] - shared_.columnPotential[column] <=
           shared_.keep;
  }

  // The row's columns held whose pair lies within `reach` of the solution's potentials (and
  // maybe more), ascending.
  const std::vector<uint32_t>& RowColumns(size_t row, double reach) const {
    if (lastRow_ == row && lastReach_ >= reach) return rowColumns_;
    lastRow_ = row;
    lastReach_ = ReachToMake(reach);
    rowColumns_ = RowColumnsInReach(shared_.red, shared_.blue, shared_.solution, shared_.blueTree,
                                    lastReach_, shared_.largestV, row)
                      .columns;
    std::erase_if(rowColumns_, [&](uint32_t j) { return !Held(row, j, Cost(row, j)); });
    std::sort(rowColumns_.begin(), rowColumns_.end());
    return rowColumns_;
  }

  // The column's rows held whose pair lies within `reach` of the solution's potentials (and
  // maybe more), by the same bound as ColumnsInReach with the colours' parts changed over, in
  // the tree's order, each followed by its start reduced cost (FloatBelow).
  std::span<const uint32_t> ColumnRows(size_t column, double reach) const {
    const std::span<const uint32_t> list = columnRows_.Get(
        column,
        [&](std::vector<uint32_t>& rows) {
          const double made = ReachToMake(reach);
          const double base =
              ReachQueryBound(shared_.solution.columnPotential[column], shared_.largestU, made);
          const auto wayRow = static_cast<uint32_t>(shared_.wayRow[column]);
          StartList(rows, made);
          const auto add = [&](size_t k, double cost) {
            rows.push_back(static_cast<uint32_t>(k));
            rows.push_back(FloatBelow(shared_.copies.Reduced(cost, k, column)));
          };
          bool wayRowIn = false;
          for (size_t k : shared_.redTree.WithinWeightedReach(shared_.blue[column], base)) {
            const double cost = Cost(k, column);
            if (!Held(k, column, cost)) continue;
            wayRowIn |= k == wayRow;
            add(k, cost);
          }
          if (!wayRowIn) add(wayRow, Cost(wayRow, column));
        },
        [&](std::span<const uint32_t> held) { return MadeFor(held) >= reach; });
    return list.subspan(kReachIndices);
  }

  const TreePairs& shared_;
  mutable size_t lastRow_ = SIZE_MAX;
  mutable double lastReach_ = 0.0;
  mutable std::vector<uint32_t> rowColumns_;
  mutable ListMemo columnRows_;
};

}  // namespace

std::optional<TWayArr> LexFirstWayOverSparsePairs(const std::vector<TPoint>& red,
                                                  const std::vector<TPoint>& blue,
                                                  const GeometricAssignment& solution,
                                                  const SparseTieOptions& options) {
  const size_t n = red.size();
  const double reach =
      TieReach(n, LargestMagnitude(solution.rowPotential),
               LargestMagnitude(solution.columnPotential), WayTotal(red, blue, solution.way));
  PointTree blueTree(blue);
  blueTree.SetWeights(solution.columnPotential);
  WorkerPool workers(options.threads);
  std::optional<TieGraph> graph =
      BuildTieGraph(red, blue, solution, blueTree, reach, options, workers);
  if (!graph) return std::nullopt;
  const std::function<void(size_t)> settled = TieRowsReport(options.progress, n);
  if (graph->byRow.empty()) {
    const TreePairs shared(red, blue, solution, graph->start, blueTree, reach);
    const PairsInTrees pairs(shared, PairsInTrees::kHeldColumnPairs);
    return LexFirstWithinBudget(pairs, std::move(graph->start), settled, &workers);
  }
  TieStart start = std::move(graph->start);
  return LexFirstWithinBudget(GraphPairs(red, blue, *graph), std::move(start), settled, &workers);
}
