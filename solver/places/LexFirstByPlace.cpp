#include "solver/places/LexFirstByPlace.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "solver/geometric/GeometricAssignment.h"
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
// any blue place at its reduced cost) gives for every place at once. Places are nodes: red r
// is r, blue s is reds + s.
class PlaceLexFirst {
 public:
  PlaceLexFirst(const PointGroups& red, const PointGroups& blue, const Transportation& problem,
                TransportationSolution solution, DoubleWord budget)
      : red_(red),
        blue_(blue),
        p_(problem),
        reds_(problem.reds),
        flow_(std::move(solution.flow)),
        potentials_(std::move(solution.rowPotential), std::move(solution.columnPotential), budget,
                    solution.gap),
        nextFree_(problem.blues, 0),
        search_(problem.reds + problem.blues) {
    for (size_t s = 0; s < p_.blues; ++s) byFirstFree_.insert({blue_.members[s][0], s});
  }

  TWayArr Run() {
    TWayArr way(red_.groupOf.size());
    for (size_t row = 0; row < way.size(); ++row) {
      const size_t r = red_.groupOf[row];
      const size_t s = ChoosePlace(r);
      way[row] = static_cast<int32_t>(blue_.members[s][nextFree_[s]]);
      --Flow(r, s);
      byFirstFree_.erase({blue_.members[s][nextFree_[s]], s});
      if (++nextFree_[s] < blue_.members[s].size()) {
        byFirstFree_.insert({blue_.members[s][nextFree_[s]], s});
      }
    }
    return way;
  }

 private:
  int32_t& Flow(size_t r, size_t s) { return flow_[r * p_.blues + s]; }
  DoubleWord Reduced(size_t r, size_t s) const { return potentials_.Reduced(p_.Cost(r, s), r, s); }
  double LooseReduced(size_t r, size_t s) const {
    return potentials_.LooseReduced(p_.Cost(r, s), r, s);
  }

  // The place of the smallest free column that some completion within the budget allows.
  size_t ChoosePlace(size_t r) {
    const DoubleWord left = potentials_.Left();
    const double looseLeft = potentials_.Loose(left);
    size_t free = kNone;
    search_.Start(left);
    for (const auto& [first, s] : byFirstFree_) {
      if (Flow(r, s) > 0) {
        free = s;
        break;
      }
      if (LooseReduced(r, s) > looseLeft) continue;
      const DoubleWord reduced = Reduced(r, s);
      if (reduced <= left) search_.AddCandidate(s, reds_ + s, reduced);
    }
    if (!search_.HasCandidates()) return free;
    const std::optional<BudgetSearch::Move> move = SearchFirstCandidate(r, left);
    if (!move) return free;
    potentials_.Spend(std::max(DoubleWord(0.0), move->addedCost));
    ShiftPotentials(*move);
    MoveFlowFor(r, move->target);
    return move->target;
  }

  // The search to red place r: a place's distance is the least reduced cost of a change of flow
  // that takes one unit from it to r; its via is the place it goes on to. A blue place's
  // candidate costs its own distance. Of places at one distance, blue ones come first, in the
  // order of their first free column. A reduced cost below zero counts as zero, as in the
  // point paths.
  std::optional<BudgetSearch::Move> SearchFirstCandidate(size_t r, DoubleWord limit) {
    const double looseLimit = potentials_.Loose(limit);
    const uint64_t redsAfterBlues = red_.groupOf.size();
    search_.Offer(r, 0.0, kNone, redsAfterBlues + r);
    return search_.Run([&](size_t node, DoubleWord least) {
      if (node < reds_) {
        for (size_t s = 0; s < p_.blues; ++s) {
          if (Flow(node, s) > 0 && !search_.Done(reds_ + s)) {
            search_.Offer(reds_ + s, least, node, blue_.members[s][nextFree_[s]]);
          }
        }
        return;
      }
      const size_t s = node - reds_;
      const double looseBase = least.ToDouble() - potentials_.ColumnCopy(s);
      for (size_t x = 0; x < reds_; ++x) {
        if (search_.Done(x)) continue;
        const double cost = p_.Cost(x, s);
        if (cost - potentials_.RowCopy(x) + looseBase > looseLimit) continue;
        search_.Offer(x, least + std::max(DoubleWord(0.0), Reduced(x, s)), s, redsAfterBlues + x);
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
    ++Flow(r, s);
    for (size_t blue = s;;) {
      const size_t from = search_.Via(reds_ + blue);
      --Flow(from, blue);
      if (from == r) return;
      blue = search_.Via(from);
      ++Flow(from, blue);
    }
  }

  const PointGroups& red_;
  const PointGroups& blue_;
  const Transportation& p_;
  uint32_t reds_;
  std::vector<int32_t> flow_;
  TiePotentials potentials_;
  std::vector<size_t> nextFree_;                       // in each blue place's members
  std::set<std::pair<uint32_t, size_t>> byFirstFree_;  // (smallest free column, place)
  BudgetSearch search_;  // over the places: red r is r, blue s is reds + s
};

}  // namespace

namespace {

// A least flow between the places: over the pairs of places where they are few; where they are
// many, from a least matching of the points by the geometric path, whose cost grows with N log N
// where the search over places costs a pass over every pair of places for each path.
TransportationSolution LeastFlow(const Transportation& problem, const std::vector<TPoint>& red,
                                 const std::vector<TPoint>& blue, const PointGroups& redPlaces,
                                 const PointGroups& bluePlaces) {
  if (problem.reds * problem.blues >= kPlacePairsForAGeometricFlow &&
      red.size() >= kPointsForAGeometricFlow) {
    const std::optional<GeometricAssignment> least = SolveGeometricAssignment(red, blue);
    if (least) {
      return TransportationFromWay(problem, redPlaces, bluePlaces, least->way, least->rowPotential,
                                   least->columnPotential);
    }
  }
  return SolveTransportation(problem);
}

}  // namespace

bool WorthSolvingByPlace(size_t redPlaces, size_t bluePlaces, size_t pairs) {
  return redPlaces + bluePlaces <= pairs && redPlaces * bluePlaces <= kMaxPlacePairs;
}

std::optional<TWayArr> LexFirstWayByPlace(const std::vector<TPoint>& red,
                                          const std::vector<TPoint>& blue, bool always) {
  // Counting the places first spares most tables, whose points do not share places, the
  // groups' making.
  if (!always && !WorthSolvingByPlace(CountPlaces(red), CountPlaces(blue), red.size())) {
    return std::nullopt;
  }
  const PointGroups redPlaces = GroupByPlace(red), bluePlaces = GroupByPlace(blue);
  const Transportation problem = TransportationBetween(redPlaces, bluePlaces);
  TransportationSolution solution = LeastFlow(problem, red, blue, redPlaces, bluePlaces);
  DoubleWord total = 0.0;
  for (size_t k = 0; k < solution.flow.size(); ++k) {
    if (solution.flow[k] > 0) total += DoubleWord(problem.cost[k]) * solution.flow[k];
  }
  const DoubleWord budget =
      LexFirstBudget(red.size(), total - solution.gap,
                     PotentialMagnitude(solution.rowPotential, solution.columnPotential));
  // The tie rule needs a flow least to within an eighth of its budget, as the point paths do.
  if (solution.gap > Ldexp(budget, -3)) return std::nullopt;
  return PlaceLexFirst(redPlaces, bluePlaces, problem, std::move(solution), budget).Run();
}
