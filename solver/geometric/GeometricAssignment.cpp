#include "solver/geometric/GeometricAssignment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "solver/arithmetic/Distance.h"
#include "solver/arithmetic/RoundingSlack.h"
#include "solver/dense/Assignment.h"
#include "solver/geometric/HilbertOrder.h"
#include "solver/geometric/PointTree.h"
#include "solver/geometric/SparseAssignment.h"
#include "solver/parallel/WorkerPool.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The most edges whose costs are held (12 bytes an edge; 4 once they are worked out from the
// points): past them the memory of a million clustered pairs' edges outweighs the time the
// searches take for their distances (docs/performance.md).
constexpr size_t kMostHeldCosts = size_t{1} << 25;

// Rows worked out side by side (then taken in row order), and how many a thread takes at once.
constexpr size_t kRowsPricedTogether = 1 << 14;
constexpr size_t kRowsAChunk = 256;

void AddIfNew(SparseAssignment& search, const std::vector<TPoint>& red,
              const std::vector<TPoint>& blue, size_t i, size_t j) {
  if (!search.HasEdge(i, j)) search.AddEdge(i, j, PointDistance(red[i], blue[j]));
}

// Gives each stuck row (the rows its search reaches outnumber the columns they reach) edges to
// the free columns nearest to it, so that a later search from it ends. (Doubling its nearest
// points instead took a dozen rounds of failed searches on clustered points, each settling
// every column of a cluster.)
void ReachFreeColumns(SparseAssignment& search, const std::vector<TPoint>& red,
                      const std::vector<TPoint>& blue, const std::vector<size_t>& stuck) {
  constexpr size_t kNearFree = 4;
  const std::vector<size_t> free = search.FreeColumns();
  std::vector<TPoint> places;
  for (size_t j : free) places.push_back(blue[j]);
  const PointTree freeTree(places);
  for (size_t i : stuck) {
    for (size_t f : freeTree.Nearest(red[i], kNearFree)) AddIfNew(search, red, blue, i, free[f]);
    search.Refit(i);
  }
}

// Fewer take more rounds of pricing on clustered points (docs/performance.md).
constexpr size_t kAddedPerRow = 8;

// The pairs of row i that undercut the potentials by more than rounding and are not edges yet,
// the most undercutting first, at most kAddedPerRow of them (all of them at once would bring in
// many pairs that the next solve makes harmless); `complete` when no further pair undercuts.
// Looking at every pair in reach is the sure test; best first over the tree (the least of
// distance - v[j]) finds the same few far faster when many undercut, as they do on the first
// rounds of a level.
struct Undercut {
  double reduced;
  size_t column;
  double cost;
  bool operator<(const Undercut& other) const {
    return reduced < other.reduced || (reduced == other.reduced && column < other.column);
  }
};

struct RowPricing {
  std::vector<Undercut> worst;
  bool complete = true;
  size_t priced = 0;  // pairs looked at
};

// The last best-first answer of the tree, kept for the rows of its place that follow: the
// tree's weights do not change within a round of pricing.
struct LastLeast {
  std::optional<TPoint> place;
  std::vector<std::pair<double, size_t>> least;
};

RowPricing PriceRow(const SparseAssignment& search, const PointTree& blueTree,
                    const std::vector<TPoint>& red, const std::vector<TPoint>& blue, size_t i,
                    bool everyPair, LastLeast& last) {
  const double u = search.RowPotentials()[i];
  const std::vector<double>& v = search.ColumnPotentials();
  RowPricing pricing;
  const auto price = [&](size_t j) {
    const double cost = PointDistance(red[i], blue[j]);
    return Undercut{cost - u - v[j], j, cost};
  };
  const auto undercuts = [&](const Undercut& pair) {
    return pair.reduced < -ReducedCostSlack(pair.cost, u, v[pair.column]);
  };
  if (everyPair) {
    const std::vector<size_t> near = blueTree.WithinWeightedReach(red[i], u);
    pricing.priced = near.size();
    for (size_t j : near) {
      const Undercut pair = price(j);
      if (undercuts(pair) && !search.HasEdge(i, j)) pricing.worst.push_back(pair);
    }
    const size_t keep = std::min(kAddedPerRow, pricing.worst.size());
    std::partial_sort(pricing.worst.begin(),
                      pricing.worst.begin() + static_cast<std::ptrdiff_t>(keep),
                      pricing.worst.end());
    pricing.complete = pricing.worst.size() == keep;
    pricing.worst.resize(keep);
    return pricing;
  }
  if (last.place != red[i]) {
    last.place = red[i];
    last.least = blueTree.LeastWeighted(red[i], kAddedPerRow);
  }
  const auto& least = last.least;
  pricing.priced = least.size();
  bool lastUndercuts = false;  // the pair of the largest weighted distance of those found
  for (const auto& [weightedDistance, j] : least) {
    const Undercut pair = price(j);
    lastUndercuts = undercuts(pair);
    if (lastUndercuts && !search.HasEdge(i, j)) pricing.worst.push_back(pair);
  }
  pricing.complete = least.size() < kAddedPerRow || !lastUndercuts;
  return pricing;
}

// Adds, for each red point, the few pairs that undercut the current potentials most; returns
// how many it added. `priced` counts the pairs looked at.
//
// cleanAt[i] is row i's potential when pricing last found none of its pairs undercutting
// (minus infinity: not yet). The searches only lower column potentials, and a row's potential
// rises only through a search, so unless `everyRow` a row whose potential has not risen since
// is passed over; the caller confirms the end with a round over every row and every pair in
// reach.
//
// A row's pricing reads the column potentials, which no step here changes, and its own edges
// and potential, which only its own step changes: the rows can be priced in any order, on any
// thread, and their steps are then taken in row order.
size_t Price(SparseAssignment& search, PointTree& blueTree, const std::vector<TPoint>& red,
             const std::vector<TPoint>& blue, std::vector<double>& cleanAt, bool everyRow,
             size_t& priced, WorkerPool& workers) {
  const std::vector<double>& u = search.RowPotentials();
  blueTree.SetWeights(search.ColumnPotentials());
  std::vector<size_t> rows;
  for (size_t i = 0; i < red.size(); ++i) {
    if (everyRow || u[i] > cleanAt[i]) rows.push_back(i);
  }
  size_t added = 0;
  std::vector<RowPricing> pricings;
  for (size_t first = 0; first < rows.size(); first += kRowsPricedTogether) {
    const size_t count = std::min(kRowsPricedTogether, rows.size() - first);
    pricings.assign(count, {});
    workers.ForEachChunk(count, kRowsAChunk, [&](size_t begin, size_t end) {
      LastLeast last;
      for (size_t k = begin; k < end; ++k) {
        pricings[k] = PriceRow(search, blueTree, red, blue, rows[first + k], everyRow, last);
      }
    });
    for (size_t k = 0; k < count; ++k) {
      const size_t i = rows[first + k];
      const RowPricing& pricing = pricings[k];
      priced += pricing.priced;
      for (const Undercut& pair : pricing.worst) search.AddEdge(i, pair.column, pair.cost);
      if (search.Full()) return added;
      if (!pricing.worst.empty()) search.Refit(i);
      // With every undercutting pair now an edge, the refitted potential leaves none.
      cleanAt[i] = pricing.complete ? u[i] : -kInfinity;
      added += pricing.worst.size();
    }
  }
  return added;
}

// Every point's potential from the other colour's: the largest that keeps every pair with the
// given points feasible, min over them of (distance - their potential).
std::vector<double> TransformPotentials(const std::vector<TPoint>& from,
                                        const std::vector<double>& fromPotential,
                                        const std::vector<TPoint>& to, WorkerPool& workers) {
  PointTree tree(from);
  tree.SetWeights(fromPotential);
  std::vector<double> potential(to.size());
  workers.ForEachChunk(to.size(), kRowsAChunk, [&](size_t begin, size_t end) {
    for (size_t q = begin; q < end; ++q) {
      // A point of the place before it has the same potential (Hilbert order keeps places
      // together).
      potential[q] = q > begin && to[q] == to[q - 1] ? potential[q - 1]
                                                     : tree.LeastWeighted(to[q], 1)[0].first;
    }
  });
  return potential;
}

GeometricAssignment SolveDensely(const std::vector<TPoint>& red, const std::vector<TPoint>& blue) {
  const AssignmentSolution dense = SolveAssignment(BuildLenMatr(red, blue));
  GeometricAssignment result;
  result.way = dense.way;
  for (const DoubleWord& u : dense.rowPotential) result.rowPotential.push_back(u.ToDouble());
  for (const DoubleWord& v : dense.columnPotential) result.columnPotential.push_back(v.ToDouble());
  return result;
}

// Every second point; of points in Hilbert order, an even sample at every scale, in which
// sample[k] stands for the points 2k and 2k + 1. (Every fourth point makes fewer levels, but
// each leaves more of the surplus of one colour to the finer one, whose searches then cross
// far: docs/performance.md.)
std::vector<TPoint> EverySecond(const std::vector<TPoint>& points) {
  std::vector<TPoint> sample;
  for (size_t k = 0; k < points.size(); k += 2) sample.push_back(points[k]);
  return sample;
}

// At most this many of a red point's best pairs under the starting potentials join its candidates.
constexpr size_t kMostBestByPotential = 24;
// The blue points nearest to where the coarse matching sends a row's stand-in.
constexpr size_t kNearPartner = 4;

// A red point's best pairs under the starting potentials (the least distance - v[j]): the first
// few, and of the next ones those within `nearestDistance` (how far its nearest blue point lies)
// of the best, which the potentials show as nearly as good. Where many are (concentric circles,
// clusters), the first matching then leaves far fewer pairs undercutting it for the pricing to
// bring in, round after round (docs/performance.md); where few are (wide points), few join, and
// the edges' memory stays. Returns the best one's weighted distance, the red point's starting
// potential.
double AddBestByPotential(const PointTree& blueTree, TPoint place, double nearestDistance,
                          std::vector<uint32_t>& wanted) {
  constexpr size_t kAlways = 4;
  const auto best = blueTree.LeastWeighted(place, kMostBestByPotential);
  const double least = best.front().first;
  for (size_t b = 0; b < best.size(); ++b) {
    if (b < kAlways || best[b].first - least < nearestDistance) {
      wanted.push_back(static_cast<uint32_t>(best[b].second));
    }
  }
  return least;
}

// Each row's candidates in the order wanted, in a few large arrays instead of a list a row: the
// lists, made side by side, came from the worker threads' allocator pools, which keep what is
// freed for their own threads, so that the edges made from them on the main thread came on top
// (docs/performance.md). A row's own candidates fill its slots of `own`, up to `ownBefore[i]`
// those that come before the columns that have the row among their nearest (`nearBy`). The
// slots come in blocks of rows, each let go once its rows' edges are in, instead of sitting
// beside all the edges made of them.
struct CandidateLists {
  static constexpr size_t kRowsABlock = size_t{1} << 15;
  size_t room = 0;  // slots a row
  std::vector<std::vector<uint32_t>> own;
  std::vector<uint32_t> ownBefore, ownCount;
  std::vector<size_t> nearByStart;  // row i's: nearBy[nearByStart[i] .. nearByStart[i + 1])
  std::vector<uint32_t> nearBy;

  CandidateLists(size_t rows, size_t slots) : room(slots), ownBefore(rows), ownCount(rows) {
    for (size_t first = 0; first < rows; first += kRowsABlock) {
      own.emplace_back(std::min(kRowsABlock, rows - first) * room);
    }
  }
  uint32_t* Own(size_t row) { return own[row / kRowsABlock].data() + row % kRowsABlock * room; }
  void AppendOwn(size_t row, uint32_t column) { Own(row)[ownCount[row]++] = column; }
  // After each row in turn: a block's slots are let go after its last row.
  void DoneWithRow(size_t row) {
    if ((row + 1) % kRowsABlock == 0 || row + 1 == ownCount.size()) {
      std::vector<uint32_t>().swap(own[row / kRowsABlock]);
    }
  }
};

// The columns that have each row among their k nearest red points, each row's in column order.
void FindNearBy(const PointTree& redTree, const std::vector<TPoint>& blue, size_t k,
                CandidateLists& lists, WorkerPool& workers) {
  const size_t n = blue.size();
  std::vector<uint32_t> nearRed(n * k);  // column j's: nearRed[j * k .. (j + 1) * k)
  workers.ForEachChunk(n, kRowsAChunk, [&](size_t begin, size_t end) {
    for (size_t j = begin; j < end; ++j) {
      uint32_t* const slots = nearRed.data() + j * k;
      if (j > begin && blue[j] == blue[j - 1]) {
        std::copy(slots - k, slots, slots);
        continue;
      }
      const std::vector<size_t> nearest = redTree.Nearest(blue[j], k);
      std::transform(nearest.begin(), nearest.end(), slots,
                     [](size_t i) { return static_cast<uint32_t>(i); });
    }
  });
  lists.nearByStart.assign(n + 1, 0);
  for (uint32_t i : nearRed) ++lists.nearByStart[i + 1];
  for (size_t i = 0; i < n; ++i) lists.nearByStart[i + 1] += lists.nearByStart[i];
  lists.nearBy.resize(nearRed.size());
  std::vector<size_t> next(lists.nearByStart.begin(), lists.nearByStart.end() - 1);
  for (size_t q = 0; q < nearRed.size(); ++q) {
    lists.nearBy[next[nearRed[q]]++] = static_cast<uint32_t>(q / k);
  }
}

// The candidates of each red point, in this order: the few best under the starting potentials,
// its k nearest blue points, the blue points that have it among their k nearest red points, and
// those that carry the large-scale flow (between clusters far apart, the best pairs by
// potential all end on the same few points): the coarse pair (m, w) stands for the rows 2m,
// 2m + 1 and the columns 2w, 2w + 1, which are paired both ways, and the blue points nearest
// to column 2w join. The coarse matching thus gives the candidates a perfect matching near
// the finer one: without those pairs the first search left rows stuck in a cluster of matched
// columns, whose potentials then rose far and took about twice the rounds of pricing
// (docs/performance.md). Sets u to the starting row potentials.
CandidateLists Candidates(const PointTree& blueTree, const std::vector<TPoint>& red,
                          const std::vector<TPoint>& blue, const TWayArr& coarseWay, size_t k,
                          std::vector<double>& u, WorkerPool& workers) {
  const size_t n = red.size();
  k = std::min(k, n);
  CandidateLists lists(n, kMostBestByPotential + k + 2 + kNearPartner);
  // Points of one place ask the same questions, and Hilbert order puts them next to each other:
  // one answer serves the run of its place (thousands of points on one place would otherwise
  // each look through all the others).
  workers.ForEachChunk(n, kRowsAChunk, [&](size_t begin, size_t end) {
    std::vector<uint32_t> wanted;
    for (size_t i = begin; i < end; ++i) {
      if (i > begin && red[i] == red[i - 1]) {
        u[i] = u[i - 1];
      } else {
        wanted.clear();
        const std::vector<size_t> nearest = blueTree.Nearest(red[i], k);
        const double nearestDistance =
            nearest.empty() ? 0.0 : PointDistance(red[i], blue[nearest.front()]);
        u[i] = AddBestByPotential(blueTree, red[i], nearestDistance, wanted);
        for (size_t j : nearest) wanted.push_back(static_cast<uint32_t>(j));
      }
      for (uint32_t j : wanted) lists.AppendOwn(i, j);
      lists.ownBefore[i] = lists.ownCount[i];
    }
  });
  FindNearBy(PointTree(red), blue, k, lists, workers);
  workers.ForEachChunk(n, kRowsAChunk, [&](size_t begin, size_t end) {
    std::optional<TPoint> partnerPlace;
    std::vector<size_t> near;
    for (size_t i = begin; i < end; ++i) {
      const size_t column = 2 * static_cast<size_t>(coarseWay[i / 2]);
      lists.AppendOwn(i, static_cast<uint32_t>(column));
      if (column + 1 < n) lists.AppendOwn(i, static_cast<uint32_t>(column + 1));
      if (partnerPlace != blue[column]) {
        partnerPlace = blue[column];
        near = blueTree.Nearest(blue[column], kNearPartner);
      }
      for (size_t j : near) lists.AppendOwn(i, static_cast<uint32_t>(j));
    }
  });
  return lists;
}

// Each wanted pair once, in the order wanted: a red point near the edge of a cluster can be
// among the nearest of thousands of blue points, too many to look through for each. A row's
// edges are made in room of their exact size, where a row grown an edge at a time can hold
// twice that (docs/performance.md).
void AddCandidates(SparseAssignment& search, const std::vector<TPoint>& red,
                   const std::vector<TPoint>& blue, CandidateLists lists) {
  std::vector<size_t> lastRow(blue.size(), SIZE_MAX);
  std::vector<uint32_t> columns;
  const auto want = [&](size_t i, const uint32_t* begin, const uint32_t* end) {
    for (const uint32_t* j = begin; j != end; ++j) {
      if (lastRow[*j] == i) continue;
      lastRow[*j] = i;
      columns.push_back(*j);
    }
  };
  for (size_t i = 0; i < red.size(); ++i) {
    const uint32_t* const own = lists.Own(i);
    columns.clear();
    want(i, own, own + lists.ownBefore[i]);
    want(i, lists.nearBy.data() + lists.nearByStart[i],
         lists.nearBy.data() + lists.nearByStart[i + 1]);
    want(i, own + lists.ownBefore[i], own + lists.ownCount[i]);
    search.MakeRoom(i, columns.size());
    for (uint32_t j : columns) search.AddEdge(i, j, PointDistance(red[i], blue[j]));
    lists.DoneWithRow(i);
  }
}

std::optional<GeometricAssignment> SolveLevel(const std::vector<TPoint>& red,
                                              const std::vector<TPoint>& blue,
                                              const GeometricOptions& options, size_t& priced,
                                              WorkerPool& workers);

// What a level starts from, found on the level of every second point: the column potentials and
// the coarse way. That level's points and potentials go here, before the level's searches,
// whose memory they would otherwise sit beside.
struct CoarseStart {
  std::vector<double> v;
  TWayArr way;
};

std::optional<CoarseStart> SolveCoarser(const std::vector<TPoint>& red,
                                        const std::vector<TPoint>& blue,
                                        const GeometricOptions& options, size_t& priced,
                                        WorkerPool& workers) {
  const std::vector<TPoint> coarseRed = EverySecond(red);
  std::optional<GeometricAssignment> coarse =
      SolveLevel(coarseRed, EverySecond(blue), options, priced, workers);
  if (!coarse) return std::nullopt;
  return CoarseStart{TransformPotentials(coarseRed, coarse->rowPotential, blue, workers),
                     std::move(coarse->way)};
}

// One level, its points in Hilbert order (which also keeps the searches' memory accesses near
// each other).
std::optional<GeometricAssignment> SolveLevel(const std::vector<TPoint>& red,
                                              const std::vector<TPoint>& blue,
                                              const GeometricOptions& options, size_t& priced,
                                              WorkerPool& workers) {
  const size_t n = red.size();
  if (n <= options.coarsest) return SolveDensely(red, blue);
  std::optional<CoarseStart> start = SolveCoarser(red, blue, options, priced, workers);
  if (!start) return std::nullopt;

  PointTree blueTree(blue);
  blueTree.SetWeights(start->v);
  SparseAssignment search(n, kMaxCandidatePairs);
  search.WorkOutCostsPast(red, blue, kMostHeldCosts);
  std::vector<double> u(n);
  AddCandidates(search, red, blue,
                Candidates(blueTree, red, blue, start->way, options.candidates, u, workers));
  if (search.Full()) return std::nullopt;
  search.StartWith(std::move(u), std::move(start->v));
  start.reset();
  std::vector<double> cleanAt(n, -kInfinity);
  GeometricAssignment result;
  for (bool everyRow = false;;) {
    ++result.rounds;
    for (std::vector<size_t> stuck = search.MatchFreeRows(&workers); !stuck.empty();
         stuck = search.MatchFreeRows(&workers)) {
      ReachFreeColumns(search, red, blue, stuck);
      if (search.Full()) return std::nullopt;
    }
    const size_t added = Price(search, blueTree, red, blue, cleanAt, everyRow, priced, workers);
    if (search.Full()) return std::nullopt;
    if (options.progress) options.progress({n, result.rounds, priced});
    if (added == 0 && everyRow) break;
    everyRow = added == 0;
  }
  result.way.resize(n);
  for (size_t i = 0; i < n; ++i) result.way[i] = static_cast<int32_t>(search.ColumnOf(i));
  result.rowPotential = search.RowPotentials();
  result.columnPotential = search.ColumnPotentials();
  result.edges = search.EdgeCount();
  return result;
}

}  // namespace

std::optional<GeometricAssignment> SolveGeometricAssignment(const std::vector<TPoint>& red,
                                                            const std::vector<TPoint>& blue,
                                                            const GeometricOptions& options) {
  const std::vector<size_t> redOrder = HilbertOrder(red), blueOrder = HilbertOrder(blue);
  std::vector<TPoint> sortedRed, sortedBlue;
  for (size_t i : redOrder) sortedRed.push_back(red[i]);
  for (size_t j : blueOrder) sortedBlue.push_back(blue[j]);
  size_t priced = 0;
  WorkerPool workers(options.threads);
  const std::optional<GeometricAssignment> sorted =
      SolveLevel(sortedRed, sortedBlue, options, priced, workers);
  if (!sorted) return std::nullopt;
  GeometricAssignment result = *sorted;
  for (size_t p = 0; p < red.size(); ++p) {
    result.way[redOrder[p]] = static_cast<int32_t>(blueOrder[static_cast<size_t>(sorted->way[p])]);
    result.rowPotential[redOrder[p]] = sorted->rowPotential[p];
    result.columnPotential[blueOrder[p]] = sorted->columnPotential[p];
  }
  return result;
}
