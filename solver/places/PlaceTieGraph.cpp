/*
 * Turns a least flow between places into the graph that the tie rule works on: the pairs cheap
 * enough to matter, their flow, the potentials and the budget. A first pass collects the pairs in
 * reach and lowers the row potentials by their most negative reduced cost. The gap and the budget
 * are then computed from the lowered potentials, and a last pass drops pairs that the budget rules
 * out. Each step reads what the one before it left in the graph, so their order is fixed.
 */
#include "solver/places/PlaceTieGraph.h"

#include <algorithm>
#include <cmath>

#include "solver/arithmetic/Distance.h"
#include "solver/geometric/PairsInReach.h"
#include "solver/geometric/PointTree.h"
#include "solver/ties/TieBudget.h"

namespace {

double PlaceCost(const PointGroups& red, const PointGroups& blue, size_t r, size_t s) {
  return PointDistance(red.places[r], blue.places[s]);
}

// Each red place's pairs in reach (the flow's own among them) and how far its potential must
// come down for every pair to be feasible in double-word precision.
class PairsInReachOfPlaces {
 public:
  PairsInReachOfPlaces(const PointGroups& red, const PointGroups& blue, const LeastFlow& flow,
                       double reach, const Transportation* problem)
      : red_(red), blue_(blue), flow_(flow), reach_(reach), problem_(problem) {
    largestV_ = LargestMagnitude(flow.columnPotential);
    if (!problem_) {
      // The tree is built only when there is no cost table; with one, Of scans the whole row
      // instead.
      tree_.emplace(blue.places);
      tree_->SetWeights(flow.columnPotential);
    }
  }

  RowReach Of(size_t r) const {
    const double u = flow_.rowPotential[r];
    if (!problem_) {
      return ColumnsInReach(red_.places[r], u, blue_.places, flow_.columnPotential, *tree_, reach_,
                            largestV_);
    }
    RowReach row;
    for (size_t s = 0; s < problem_->blues; ++s) {
      const double cost = problem_->Cost(r, s);
      const double v = flow_.columnPotential[s];
      if (!InReach(cost, u, v, reach_)) continue;
      row.columns.push_back(static_cast<uint32_t>(s));
      // The lowest reduced cost in the row wins. With cost 5, u 3 and v 2.5 it is -0.5, so the row
      // potential later drops to 2.5 and this pair becomes exactly tight.
      row.lowering = std::min(row.lowering, DoubleWord(cost) - u - DoubleWord(v));
    }
    return row;
  }

 private:
  const PointGroups& red_;
  const PointGroups& blue_;
  const LeastFlow& flow_;
  double reach_;
  const Transportation* problem_;
  double largestV_ = 0.0;
  std::optional<PointTree> tree_;
};

DoubleWord FlowTotal(const PointGroups& red, const PointGroups& blue, const LeastFlow& flow) {
  DoubleWord total = 0.0;
  for (const FlowPair& pair : flow.pairs) {
    total += DoubleWord(PlaceCost(red, blue, pair.red, pair.blue)) * pair.units;
  }
  return total;
}

// The pairs in reach by red place, with the flow on them, and the row potentials lowered.
bool HoldPairsInReach(const PointGroups& red, const PointGroups& blue, const LeastFlow& flow,
                      double reach, const Transportation* problem, PlaceTieGraph& graph) {
  const PairsInReachOfPlaces finder(red, blue, flow, reach, problem);
  graph.byRed.resize(red.places.size());
  graph.rowPotential.resize(red.places.size());
  size_t held = 0, next = 0;
  for (size_t r = 0; r < red.places.size(); ++r) {
    const RowReach row = finder.Of(r);
    std::vector<PlacePair>& pairs = graph.byRed[r];
    for (const uint32_t s : row.columns) pairs.push_back({s, 0, PlaceCost(red, blue, r, s)});
    std::sort(pairs.begin(), pairs.end(),
              [](const PlacePair& a, const PlacePair& b) { return a.place < b.place; });
    // `next` runs on from row to row and never goes back, so flow.pairs must be sorted by red
    // place; an entry out of order would stop the walk and leave later flow unrecorded.
    for (; next < flow.pairs.size() && flow.pairs[next].red == r; ++next) {
      const FlowPair& sent = flow.pairs[next];
      auto at = std::lower_bound(
          pairs.begin(), pairs.end(), sent.blue,
          [](const PlacePair& pair, uint32_t place) { return pair.place < place; });
      if (at == pairs.end() || at->place != sent.blue) {
        // A flow pair that the reach left out is still held, at its sorted position, since pairs
        // are looked up by binary search.
        at = pairs.insert(at, {sent.blue, 0, PlaceCost(red, blue, r, sent.blue)});
      }
      at->flow = sent.units;
    }
    held += pairs.size();
    // This counts pairs before the pruning and stops the work early; the caller then drops the
    // half-filled graph.
    if (held > kMaxPlaceTiePairs) return false;
    graph.rowPotential[r] = DoubleWord(flow.rowPotential[r]) + row.lowering;
  }
  return true;
}

// Keeps the pairs within the budget (and the flow's), as the point paths do, and lists them by
// blue place too.
void KeepPairsWithinBudget(size_t n, PlaceTieGraph& graph) {
  const DoubleWord keep =
      KeepWithinBudget(n, graph.budget, graph.rowPotential, graph.columnPotential);
  graph.byBlue.resize(graph.columnPotential.size());
  for (size_t r = 0; r < graph.byRed.size(); ++r) {
    std::erase_if(graph.byRed[r], [&](const PlacePair& pair) {
      // Pairs with flow stay whatever their reduced cost, as the starting flow runs over them.
      return pair.flow == 0 &&
             !(pair.cost - graph.rowPotential[r] - graph.columnPotential[pair.place] <= keep);
    });
    graph.byRed[r].shrink_to_fit();
    // Red places come in ascending order, so each blue list ends up sorted without a sort.
    for (const PlacePair& pair : graph.byRed[r]) {
      graph.byBlue[pair.place].push_back({static_cast<uint32_t>(r), 0, pair.cost});
    }
  }
}

}  // namespace

std::optional<PlaceTieGraph> BuildPlaceTieGraph(const PointGroups& red, const PointGroups& blue,
                                                const LeastFlow& flow, size_t n,
                                                const Transportation* problem) {
  const DoubleWord total = FlowTotal(red, blue, flow);
  const double reach = TieReach(n, LargestMagnitude(flow.rowPotential),
                                LargestMagnitude(flow.columnPotential), total);
  PlaceTieGraph graph;
  if (!HoldPairsInReach(red, blue, flow, reach, problem, graph)) return std::nullopt;
  graph.columnPotential.assign(flow.columnPotential.begin(), flow.columnPotential.end());
  for (size_t r = 0; r < graph.byRed.size(); ++r) {
    for (const PlacePair& pair : graph.byRed[r]) {
      if (pair.flow == 0) continue;
      // Three units on a pair of reduced cost 0.25 add 0.75.
      graph.gap += (pair.cost - graph.rowPotential[r] - graph.columnPotential[pair.place]) *
                   static_cast<double>(pair.flow);
    }
  }
  // Under feasible potentials no flow can cost less than total - gap, so the budget starts from
  // that lower bound and not from the flow's own total.
  graph.budget = LexFirstBudget(n, total - graph.gap,
                                PotentialMagnitude(graph.rowPotential, graph.columnPotential));
  KeepPairsWithinBudget(n, graph);
  return graph;
}
