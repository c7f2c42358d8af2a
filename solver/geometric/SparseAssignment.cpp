#include "solver/geometric/SparseAssignment.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

#include "solver/arithmetic/RoundingSlack.h"
#include "solver/parallel/WorkerPool.h"

namespace {

// Side by side only where a turn has searches enough for the threads.
constexpr size_t kSideBySideFrom = 64;
// Searches a turn takes for each thread: more keep the threads busier while the searches run
// longer or shorter, fewer leave less of what a turn read changed by the searches before.
constexpr size_t kSearchesATurnPerThread = 4;
// The most settled columns a search side by side keeps room for from one turn to the next.
constexpr size_t kSettledKept = size_t{1} << 16;
// A turn's searches hold their settled and touched columns at once, about 20 bytes each: where
// they grow long (the last free rows, far from the free columns) a turn takes fewer of them,
// down to one a thread, for about this many settled columns a turn (80 MB).
constexpr size_t kSettledATurn = size_t{1} << 22;
// Where more than half of a turn's searches had to be done again, the next ones are made one by
// one: as many as a turn at first, twice as many after each turn in a row that fares as badly,
// up to this many. Long searches that cross the same columns are mostly done again on the main
// thread, so what the threads did for them is lost and each turn waits for its longest search.
constexpr size_t kMostOneByOne = size_t{1} << 12;

}  // namespace

SparseAssignment::SparseAssignment(size_t n, size_t maxEdges)
    : n_(n),
      maxEdges_(maxEdges),
      edges_(n),
      u_(n, 0.0),
      v_(n, 0.0),
      columnOf_(n, kUnmatched),
      rowOf_(n, kUnmatched),
      scratch_(std::make_unique<Scratch>(n)) {}

void SparseAssignment::AddEdge(size_t row, size_t column, double cost) {
  if (edgeCount_ == maxEdges_) {
    full_ = true;
    return;
  }
  if (edgeCount_ == mostHeldCosts_) DropHeldCosts();
  if (HoldsCosts()) {
    edges_[row].emplace_back(static_cast<uint32_t>(column), cost);
  } else {
    columns_[row].push_back(static_cast<uint32_t>(column));
  }
  ++edgeCount_;
}

void SparseAssignment::MakeRoom(size_t row, size_t more) {
  const auto reserve = [more](auto& edges) {
    if (edges.capacity() - edges.size() < more) edges.reserve(edges.size() + more);
  };
  if (HoldsCosts()) {
    reserve(edges_[row]);
  } else {
    reserve(columns_[row]);
  }
}

bool SparseAssignment::HasEdge(size_t row, size_t column) const {
  return WithEdges(row, [column](const auto& costs) {
    return std::any_of(costs.edges.begin(), costs.edges.end(),
                       [&](const auto& e) { return costs.Column(e) == column; });
  });
}

void SparseAssignment::WorkOutCostsPast(const std::vector<TPoint>& red,
                                        const std::vector<TPoint>& blue, size_t mostHeldCosts) {
  red_ = &red;
  blue_ = &blue;
  mostHeldCosts_ = mostHeldCosts;
  if (edgeCount_ > mostHeldCosts_ && HoldsCosts()) DropHeldCosts();
}

// Row by row, so that the held costs are let go while the columns are copied.
void SparseAssignment::DropHeldCosts() {
  columns_.resize(n_);
  for (size_t i = 0; i < n_; ++i) {
    columns_[i].reserve(edges_[i].size());
    for (const Edge& e : edges_[i]) columns_[i].push_back(e.column);
    std::vector<Edge>().swap(edges_[i]);
  }
  std::vector<std::vector<Edge>>().swap(edges_);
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
    WithEdges(i, [&](const auto& costs) {
      for (const auto& e : costs.edges) {
        const uint32_t j = costs.Column(e);
        const double cost = costs.Cost(e);
        if (rowOf_[j] == kUnmatched && cost - u_[i] - v_[j] <= TightPairSlack(cost, u_[i], v_[j])) {
          rowOf_[j] = static_cast<uint32_t>(i);
          columnOf_[i] = j;
          return;
        }
      }
    });
  }
}

// The free rows in a scattered order: taken in the points' order, free rows next to each
// other compete for the same free columns nearby and each later one searches farther, where
// scattered, each mostly finds one near it (docs/performance.md, "The solver's choices"). The
// scattering is fixed, the same on every machine.
std::vector<size_t> SparseAssignment::MatchFreeRows(WorkerPool* workers) {
  std::vector<size_t> free;
  for (size_t i = 0; i < n_; ++i) {
    if (columnOf_[i] == kUnmatched) free.push_back(i);
  }
  uint64_t state = 0x9E3779B97F4A7C15u;  // xorshift64
  for (size_t k = free.size(); k > 1; --k) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    std::swap(free[k - 1], free[state % k]);
  }
  std::vector<size_t> stuck;
  if (workers && workers->Threads() > 1 && free.size() >= kSideBySideFrom) {
    MatchSideBySide(free, *workers, stuck);
  } else {
    MatchOneByOne(free.data(), free.size(), stuck);
  }
  std::sort(stuck.begin(), stuck.end());
  return stuck;
}

// A turn's searches read the state the turns before left. One of them is taken as found when
// no search taken before it in its turn settled a column that it touched: a search reads the
// potentials and rows of the columns it touches only (and the potentials of those rows, which
// only a search that settles their columns changes), and taking a search changes those of the
// columns it settled only.
void SparseAssignment::MatchSideBySide(const std::vector<size_t>& free, WorkerPool& workers,
                                       std::vector<size_t>& stuck) {
  // Each scratch holds 12 bytes a column: at most about 96 MB of them.
  const size_t scratches =
      std::clamp<size_t>((size_t{8} << 20) / std::max<size_t>(n_, 1), 1, workers.Threads());
  while (sideScratch_.size() < scratches) sideScratch_.push_back(std::make_unique<Scratch>(n_));
  const size_t mostATurn = kSearchesATurnPerThread * scratches;
  std::vector<Search> searches(mostATurn);
  std::vector<uint32_t> settledInTurn(n_, 0);
  uint32_t turn = 0;
  size_t perTurn = mostATurn, oneByOne = 0, oneByOneAfterBadTurn = mostATurn;
  for (size_t first = 0, count = 0; first < free.size(); first += count) {
    if (oneByOne > 0) {
      count = std::min(oneByOne, free.size() - first);
      const size_t longest = MatchOneByOne(&free[first], count, stuck);
      // The searches grow longer as the free rows get fewer: the next turn is sized by the
      // longest of these.
      perTurn = std::clamp(kSettledATurn / longest, scratches, mostATurn);
      oneByOne = 0;
      continue;
    }
    count = std::min(perTurn, free.size() - first);
    std::atomic<size_t> next = 0;
    workers.ForEachChunk(scratches, 1, [&](size_t scratch, size_t) {
      for (size_t k = next++; k < count; k = next++) {
        Find(free[first + k], *sideScratch_[scratch], searches[k], true);
      }
    });
    ++turn;
    size_t settledThisTurn = 0, doneAgain = 0;
    for (size_t k = 0; k < count; ++k) {
      Search& search = searches[k];
      const bool stale =
          std::any_of(search.touched.begin(), search.touched.end(),
                      [&](uint32_t column) { return settledInTurn[column] == turn; });
      if (stale) {
        Find(search.start, *scratch_, search, false);
        ++doneAgain;
      }
      settledThisTurn += search.settled.size();
      if (!search.found) {
        stuck.push_back(search.start);
      } else {
        Take(search);
        for (const Settled& settled : search.settled) settledInTurn[settled.column] = turn;
      }
      // A long search's lists are let go: kept, every search of the turn would come to hold
      // as much as the longest it ever had (hundreds of MB at a million pairs).
      if (search.settled.capacity() > kSettledKept) search = Search();
    }
    perTurn = std::clamp(kSettledATurn * count / std::max<size_t>(settledThisTurn, 1), scratches,
                         mostATurn);
    if (2 * doneAgain > count) {
      oneByOne = oneByOneAfterBadTurn;
      oneByOneAfterBadTurn = std::min(2 * oneByOneAfterBadTurn, kMostOneByOne);
    } else {
      oneByOneAfterBadTurn = mostATurn;
    }
  }
}

// Returns the most columns one of the searches settled.
size_t SparseAssignment::MatchOneByOne(const size_t* free, size_t count,
                                       std::vector<size_t>& stuck) {
  size_t longest = 1;
  for (size_t k = 0; k < count; ++k) {
    if (!Augment(free[k])) stuck.push_back(free[k]);
    longest = std::max(longest, search_.settled.size());
  }
  if (search_.settled.capacity() > kSettledKept) search_ = Search();
  return longest;
}

std::vector<size_t> SparseAssignment::FreeColumns() const {
  std::vector<size_t> free;
  for (size_t j = 0; j < n_; ++j) {
    if (rowOf_[j] == kUnmatched) free.push_back(j);
  }
  return free;
}

void SparseAssignment::Refit(size_t row) {
  WithEdges(row, [&](const auto& costs) {
    double least = kInfinity;
    for (const auto& e : costs.edges) least = std::min(least, costs.Cost(e) - v_[costs.Column(e)]);
    if (least >= u_[row]) return;
    u_[row] = least;
    const uint32_t column = columnOf_[row];
    if (column == kUnmatched) return;
    for (const auto& e : costs.edges) {
      if (costs.Column(e) == column && costs.Cost(e) - u_[row] - v_[column] > 0.0) {
        columnOf_[row] = kUnmatched;
        rowOf_[column] = kUnmatched;
      }
    }
  });
}

void SparseAssignment::Find(size_t start, Scratch& scratch, Search& search,
                            bool keepTouched) const {
  if (HoldsCosts()) {
    FindOver<HeldCosts>(start, scratch, search, keepTouched);
  } else {
    FindOver<WorkedOutCosts>(start, scratch, search, keepTouched);
  }
}

// Dijkstra over the columns from the free row `start`; path costs are sums of reduced costs
// (negative ones, rounding, count as zero).
template <class Costs>
void SparseAssignment::FindOver(size_t start, Scratch& scratch, Search& search,
                                bool keepTouched) const {
  search.start = start;
  search.found = false;
  search.reached = 0.0;
  search.settled.clear();
  search.path.clear();
  search.touched.clear();
  // The cheapest free column seen so far: no path that costs as much needs a heap entry.
  double bound = kInfinity;
  // A settled column needs no test of its own: its path cost is at most `base`, which no
  // path through a later row undercuts.
  double* const pathCost = scratch.pathCost.data();
  const double* const v = v_.data();
  const auto relax = [&](size_t row, double base) {
    const double u = u_[row];
    const Costs costs = EdgesOf<Costs>(row);
    for (const auto& e : costs.edges) {
      const uint32_t column = costs.Column(e);
      const double cost = base + std::max(0.0, costs.Cost(e) - u - v[column]);
      if (cost < pathCost[column] && cost <= bound) {
        if (pathCost[column] == kInfinity) scratch.touched.push_back(column);
        pathCost[column] = cost;
        scratch.heap.Lower(column, static_cast<uint32_t>(row));
        if (rowOf_[column] == kUnmatched) bound = cost;
      }
    }
  };
  relax(start, 0.0);
  while (!scratch.heap.Empty()) {
    const auto [column, from] = scratch.heap.PopLeast();
    const double cost = pathCost[column];
    search.settled.push_back({column, from, cost});
    if (rowOf_[column] == kUnmatched) {
      search.found = true;
      search.reached = cost;
      break;
    }
    // The next column's edges are fetched while this row's are relaxed: a search is mostly
    // waiting for each row's edges to come from memory, and the next pop is most often the
    // heap's least now.
    if (!scratch.heap.Empty()) {
      const uint32_t next = rowOf_[scratch.heap.Least()];
      if (next != kUnmatched) __builtin_prefetch(EdgesOf<Costs>(next).edges.data());
    }
    relax(rowOf_[column], cost);
  }
  if (search.found) FollowPathBack(search);
  scratch.heap.Clear();
  for (uint32_t column : scratch.touched) pathCost[column] = kInfinity;
  if (keepTouched) search.touched.swap(scratch.touched);
  scratch.touched.clear();
}

// Each column of the path was reached from the row of a column settled before it (or from the
// start), so one walk back over the settled columns finds the path's rows.
void SparseAssignment::FollowPathBack(Search& search) const {
  uint32_t column = search.settled.back().column;
  for (size_t k = search.settled.size(); k-- > 0;) {
    if (search.settled[k].column != column) continue;
    const uint32_t row = search.settled[k].from;
    search.path.push_back(row);
    if (row == search.start) return;
    column = columnOf_[row];
  }
}

// On reaching a free column at cost D, each settled column's v drops and each reached row's u
// rises by D less its own cost, which keeps every edge feasible and makes the path tight; then
// the path is flipped, each of its rows to the column it was reached through.
void SparseAssignment::Take(const Search& search) {
  u_[search.start] += search.reached;
  for (const Settled& settled : search.settled) {
    const double rise = search.reached - settled.cost;
    v_[settled.column] -= rise;
    if (rowOf_[settled.column] != kUnmatched) u_[rowOf_[settled.column]] += rise;
  }
  uint32_t column = search.settled.back().column;
  for (uint32_t row : search.path) {
    const uint32_t previous = columnOf_[row];
    columnOf_[row] = column;
    rowOf_[column] = row;
    column = previous;
  }
}

bool SparseAssignment::Augment(size_t start) {
  Find(start, *scratch_, search_, false);
  if (search_.found) Take(search_);
  return search_.found;
}
