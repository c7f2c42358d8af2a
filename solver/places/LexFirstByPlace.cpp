#include "solver/places/LexFirstByPlace.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "solver/places/PlaceTieGraph.h"
#include "solver/places/PointGroups.h"
#include "solver/places/Transportation.h"
#include "solver/ties/BudgetSearch.h"
#include "solver/ties/TieBudget.h"
#include "solver/ties/TiePotentials.h"

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// Settles the rows in order as the point paths do, over places: the flow is always a least
// one for the rows still open, tight under potentials feasible for every pair. A row of red
// place r can take a place s that r sends flow to at no cost (one of the rows it swaps with is
// at its own place); a place that r sends none to costs its reduced cost plus the shortest
// change of flow that frees a unit of it for r, which one backward Dijkstra search over the
// places (a blue place reaches a red place that sends it flow at no cost, a red place reaches
// any blue place at its reduced cost) gives for every place at once. Only the graph's pairs
// can carry a way within the budget, so only they are looked at. Places are nodes: red r is r,
// blue s is reds + s.
class PlaceLexFirst {
 public:
  PlaceLexFirst(const PointGroups& red, const PointGroups& blue, PlaceTieGraph graph)
      : red_(red),
        blue_(blue),
        reds_(static_cast<uint32_t>(red.places.size())),
        byRed_(std::move(graph.byRed)),
        byBlue_(std::move(graph.byBlue)),
        potentials_(std::move(graph.rowPotential), std::move(graph.columnPotential), graph.budget,
                    graph.gap),
        nextFree_(blue.places.size(), 0),
        search_(red.places.size() + blue.places.size()) {}

  TWayArr Run() {
    TWayArr way(red_.groupOf.size());
    for (size_t row = 0; row < way.size(); ++row) {
      const size_t r = red_.groupOf[row];
      const size_t s = ChoosePlace(r);
      way[row] = static_cast<int32_t>(FirstFree(s));
      --Pair(r, s).flow;
      ++nextFree_[s];
    }
    return way;
  }

 private:
  static constexpr uint32_t kTaken = static_cast<uint32_t>(-1);

  PlacePair& Pair(size_t r, size_t s) {
    std::vector<PlacePair>& pairs = byRed_[r];
    return *std::lower_bound(
        pairs.begin(), pairs.end(), s,
        [](const PlacePair& pair, size_t place) { return pair.place < place; });
  }
  // The blue place's smallest free column, or kTaken.
  uint32_t FirstFree(size_t s) const {
    const std::vector<uint32_t>& members = blue_.members[s];
    return nextFree_[s] < members.size() ? members[nextFree_[s]] : kTaken;
  }

  // What orders a blue place among places of one distance in the search: its first free
  // column, or, if it has none, its place, after every red place.
  uint64_t BlueTie(size_t s) const {
    const uint32_t first = FirstFree(s);
    return first == kTaken ? uint64_t{kTaken} + s : first;
  }

  // The place of the smallest free column that some completion within the budget allows: the
  // smallest of the places r sends flow to, unless a place of a smaller one can be had.
  size_t ChoosePlace(size_t r) {
    const DoubleWord left = potentials_.Left();
    const double looseLeft = potentials_.Loose(left);
    size_t free = kNone;
    uint32_t freeFirst = kTaken;
    for (const PlacePair& pair : byRed_[r]) {
      if (pair.flow > 0 && FirstFree(pair.place) < freeFirst) {
        free = pair.place;
        freeFirst = FirstFree(pair.place);
      }
    }
    candidates_.clear();
    for (const PlacePair& pair : byRed_[r]) {
      const uint32_t first = FirstFree(pair.place);
      if (first >= freeFirst) continue;
      if (potentials_.LooseReduced(pair.cost, r, pair.place) > looseLeft) continue;
      const DoubleWord reduced = potentials_.Reduced(pair.cost, r, pair.place);
      if (reduced <= left) candidates_.push_back({first, pair.place, reduced});
    }
    if (candidates_.empty()) return free;
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& a, const Candidate& b) { return a.first < b.first; });
    search_.Start(left);
    for (const Candidate& candidate : candidates_) {
      search_.AddCandidate(candidate.place, reds_ + candidate.place, candidate.reduced);
    }
    const std::optional<BudgetSearch::Move> move = SearchFirstCandidate(r, left);
    if (!move) return free;
    potentials_.Spend(std::max(DoubleWord(0.0), move->addedCost));
    ShiftPotentials(*move);
    MoveFlowFor(r, move->target);
    return move->target;
  }

  // The search to red place r: a place's distance is the least reduced cost of a change of flow
  // that takes one unit from it to r; its via is the place it goes on to. A blue place's
  // candidate costs its own distance. Of places at one distance, blue ones with a free column
  // come first (BlueTie), in the order of their first free column. A reduced cost below zero
  // counts as zero, as in the point paths.
  std::optional<BudgetSearch::Move> SearchFirstCandidate(size_t r, DoubleWord limit) {
    const double looseLimit = potentials_.Loose(limit);
    const uint64_t redsAfterBlues = red_.groupOf.size();
    search_.Offer(r, 0.0, kNone, redsAfterBlues + r);
    return search_.Run([&](size_t node, DoubleWord least) {
      if (node < reds_) {
        for (const PlacePair& pair : byRed_[node]) {
          if (pair.flow > 0 && !search_.Done(reds_ + pair.place)) {
            search_.Offer(reds_ + pair.place, least, node, BlueTie(pair.place));
          }
        }
        return;
      }
      const size_t s = node - reds_;
      const double looseBase = least.ToDouble() - potentials_.ColumnCopy(s);
      for (const PlacePair& pair : byBlue_[s]) {
        const size_t x = pair.place;
        if (search_.Done(x)) continue;
        if (pair.cost - potentials_.RowCopy(x) + looseBase > looseLimit) continue;
        search_.Offer(x, least + std::max(DoubleWord(0.0), potentials_.Reduced(pair.cost, x, s)), s,
                      redsAfterBlues + x);
      }
    });
  }

  // As the point paths' shift: only the differences between open places count, so the done
  // places move by (distance - bound) and the others stay.
  void ShiftPotentials(const BudgetSearch::Move& move) {
    search_.ForEachDoneShift(move, [&](size_t node, DoubleWord by) {
      if (node < reds_) {
        potentials_.AddToRow(node, by);
      } else {
        potentials_.AddToColumn(node - reds_, -by);
      }
    });
    potentials_.Moved(move.doneBound);
  }

  // One unit more from r to s, and the change of flow the search found that frees it: s takes
  // a unit less from the place it reached, that one a unit more from the next, ..., back to r.
  void MoveFlowFor(size_t r, size_t s) {
    ++Pair(r, s).flow;
    for (size_t blue = s;;) {
      const size_t from = search_.Via(reds_ + blue);
      --Pair(from, blue).flow;
      if (from == r) return;
      blue = search_.Via(from);
      ++Pair(from, blue).flow;
    }
  }

  struct Candidate {
    uint32_t first;  // the place's smallest free column
    size_t place;
    DoubleWord reduced;
  };

  const PointGroups& red_;
  const PointGroups& blue_;
  uint32_t reds_;
  std::vector<std::vector<PlacePair>> byRed_, byBlue_;  // byRed_ holds the flow
  TiePotentials potentials_;
  std::vector<size_t> nextFree_;  // in each blue place's members
  std::vector<Candidate> candidates_;
  BudgetSearch search_;  // over the places: red r is r, blue s is reds + s
};

}  // namespace

namespace {

// A least flow between the places: over the pairs of places where they are few, through the
// points where they are many; then the graph of the pairs a way within the budget can use.
std::optional<PlaceTieGraph> LeastFlowGraph(size_t n, const PointGroups& redPlaces,
                                            const PointGroups& bluePlaces, size_t threads) {
  const size_t placePairs = redPlaces.places.size() * bluePlaces.places.size();
  if (placePairs >= kPlacePairsForAGeometricFlow && n >= kPointsForAGeometricFlow) {
    const std::optional<LeastFlow> flow = FlowThroughThePoints(redPlaces, bluePlaces, threads);
    if (flow) return BuildPlaceTieGraph(redPlaces, bluePlaces, *flow, n, nullptr);
  }
  if (placePairs > kMaxPlacePairs) return std::nullopt;
  const Transportation problem = TransportationBetween(redPlaces, bluePlaces);
  return BuildPlaceTieGraph(redPlaces, bluePlaces, SolveTransportation(problem), n, &problem);
}

}  // namespace

bool WorthSolvingByPlace(const PlaceCount& red, const PlaceCount& blue, size_t pairs) {
  const bool shared = red.places + blue.places <= pairs;
  const bool crowded = red.sharingPairs + blue.sharingPairs > 8 * pairs;
  const bool fewPlacePairs = red.places * blue.places <= kMaxPlacePairs;
  return (shared || crowded) && (fewPlacePairs || pairs >= kPointsForAGeometricFlow);
}

std::optional<TWayArr> LexFirstWayByPlace(const std::vector<TPoint>& red,
                                          const std::vector<TPoint>& blue, bool always,
                                          size_t threads) {
  // Counting the places first spares most tables, whose points do not share places, the
  // groups' making.
  if (!always && !WorthSolvingByPlace(CountPlaces(red), CountPlaces(blue), red.size())) {
    return std::nullopt;
  }
  const PointGroups redPlaces = GroupByPlace(red), bluePlaces = GroupByPlace(blue);
  std::optional<PlaceTieGraph> graph = LeastFlowGraph(red.size(), redPlaces, bluePlaces, threads);
  // The tie rule needs a flow least to within an eighth of its budget, as the point paths do.
  if (!graph || graph->gap > Ldexp(graph->budget, -3)) return std::nullopt;
  return PlaceLexFirst(redPlaces, bluePlaces, std::move(*graph)).Run();
}
