#include "solver/places/Transportation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>

#include "solver/arithmetic/Distance.h"
#include "solver/arithmetic/RoundingSlack.h"
#include "solver/geometric/GeometricAssignment.h"
#include "solver/geometric/PointTree.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr uint32_t kNone = static_cast<uint32_t>(-1);

class SuccessivePaths {
 public:
  explicit SuccessivePaths(const Transportation& problem)
      : p_(problem),
        u_(problem.reds, 0.0),
        v_(problem.blues, kInfinity),
        flow_(problem.reds * problem.blues, 0),
        supplyLeft_(problem.supply),
        demandLeft_(problem.demand),
        distRed_(problem.reds),
        distBlue_(problem.blues),
        fromRed_(problem.reds),
        fromBlue_(problem.blues),
        sendersTo_(problem.blues),
        seenRed_(problem.reds),
        seenBlue_(problem.blues) {}

  void Solve() {
    StartTight();
    int64_t left = std::accumulate(supplyLeft_.begin(), supplyLeft_.end(), int64_t{0});
    // Where a look along the tight pairs sends nothing, the next waits for twice as many
    // searches, so that tables whose paths seldom tie pay little for it.
    size_t wait = 1, searches = 0;
    while (left > 0) {
      left -= Augment();
      if (left == 0 || ++searches < wait) continue;
      const int64_t sent = SendAlongTightPairs();
      left -= sent;
      searches = 0;
      wait = sent > 0 ? 1 : 2 * wait;
    }
  }

  const std::vector<int32_t>& Flow() const { return flow_; }
  const std::vector<double>& RowPotentials() const { return u_; }
  const std::vector<double>& ColumnPotentials() const { return v_; }

 private:
  double Reduced(size_t r, size_t s) const { return p_.Cost(r, s) - u_[r] - v_[s]; }
  // Tight as a search leaves a pair of its path: not above zero. (Pairs within rounding above
  // it may be near ties of distances, not ties: a flow along them would lie above the least by
  // their sum, which the tie rule then spends of its budget.)
  bool Tight(size_t r, size_t s) const { return Reduced(r, s) <= 0.0; }
  int32_t& Flow(size_t r, size_t s) { return flow_[r * p_.blues + s]; }

  // Changes a pair's flow, keeping each blue place's list of the red places that send it some.
  void AddFlow(size_t r, size_t s, int32_t units) {
    int32_t& flow = Flow(r, s);
    const bool had = flow > 0;
    flow += units;
    if (had == (flow > 0)) return;
    std::vector<uint32_t>& senders = sendersTo_[s];
    if (!had) {
      senders.push_back(static_cast<uint32_t>(r));
      return;
    }
    *std::find(senders.begin(), senders.end(), static_cast<uint32_t>(r)) = senders.back();
    senders.pop_back();
  }

  void Push(size_t r, size_t s, int32_t units) {
    AddFlow(r, s, units);
    supplyLeft_[r] -= units;
    demandLeft_[s] -= units;
  }

  // Each blue place's potential its nearest red place's cost, each red place's the largest
  // then feasible; the flow takes what the pairs tight under them can carry.
  void StartTight() {
    for (size_t r = 0; r < p_.reds; ++r) {
      for (size_t s = 0; s < p_.blues; ++s) v_[s] = std::min(v_[s], p_.Cost(r, s));
    }
    // Needs every v_ final. With costs 1, 3 from one red place and 2, 7 from another, v_ is 1, 3
    // and u_ becomes 0, 1.
    for (size_t r = 0; r < p_.reds; ++r) {
      double least = kInfinity;
      for (size_t s = 0; s < p_.blues; ++s) least = std::min(least, p_.Cost(r, s) - v_[s]);
      u_[r] = least;
    }
    for (size_t r = 0; r < p_.reds; ++r) {
      for (size_t s = 0; s < p_.blues && supplyLeft_[r] > 0; ++s) {
        // The slack lets a pair count as tight when rounding leaves its reduced cost slightly
        // above zero.
        if (demandLeft_[s] == 0 || Reduced(r, s) > ReducedCostSlack(p_.Cost(r, s), u_[r], v_[s]))
          continue;
        Push(r, s, std::min(supplyLeft_[r], demandLeft_[s]));
      }
    }
  }

  // Dijkstra from every red place with supply left to the nearest blue place with demand left;
  // a pair with flow can be undone at no cost. The potentials then keep every pair feasible
  // and make the path tight; as many units go along it as it carries. Returns those units.
  int32_t Augment() {
    std::fill(distRed_.begin(), distRed_.end(), kInfinity);
    std::fill(distBlue_.begin(), distBlue_.end(), kInfinity);
    settledRed_.clear();
    settledBlue_.clear();
    frontier_.clear();
    for (size_t r = 0; r < p_.reds; ++r) {
      if (supplyLeft_[r] == 0) continue;
      distRed_[r] = 0.0;
      fromRed_[r] = kNone;
      frontier_.push_back(static_cast<uint32_t>(r));
    }
    const auto red = static_cast<uint32_t>(p_.reds);
    uint32_t end = kNone;
    while (end == kNone) {
      const uint32_t node = TakeNearest();
      const double reached = Distance(node);
      if (node < red) {
        settledRed_.push_back(node);
        for (size_t s = 0; s < p_.blues; ++s) {
          const double through = reached + std::max(0.0, Reduced(node, s));
          if (through < distBlue_[s]) {
            if (distBlue_[s] == kInfinity) frontier_.push_back(static_cast<uint32_t>(red + s));
            distBlue_[s] = through;
            fromBlue_[s] = node;
          }
        }
      } else {
        const size_t s = node - red;
        settledBlue_.push_back(static_cast<uint32_t>(s));
        if (demandLeft_[s] > 0) {
          end = static_cast<uint32_t>(s);
          break;
        }
        for (const uint32_t r : sendersTo_[s]) {
          if (reached < distRed_[r]) {
            if (distRed_[r] == kInfinity) frontier_.push_back(r);
            distRed_[r] = reached;
            fromRed_[r] = static_cast<uint32_t>(s);
          }
        }
      }
    }
    const double total = distBlue_[end];
    const int32_t units = SendAlong(end);
    for (uint32_t r : settledRed_) u_[r] += total - distRed_[r];
    for (uint32_t s : settledBlue_) v_[s] -= total - distBlue_[s];
    return units;
  }

  // A place's distance in the search: red r is node r, blue s is node reds + s.
  double Distance(uint32_t node) const {
    return node < p_.reds ? distRed_[node] : distBlue_[node - p_.reds];
  }

  // Takes the nearest place reached and not yet settled off the frontier, the smaller node
  // among equally near ones (red places before blue ones). A settled place is never reached
  // more cheaply again, so none comes back. A scan of the frontier costs no more than the
  // relaxing of one red place, and takes no heap of every pair's offer.
  uint32_t TakeNearest() {
    size_t best = 0;
    for (size_t k = 1; k < frontier_.size(); ++k) {
      const double distance = Distance(frontier_[k]), bestDistance = Distance(frontier_[best]);
      if (distance < bestDistance || (distance == bestDistance && frontier_[k] < frontier_[best])) {
        best = k;
      }
    }
    const uint32_t node = frontier_[best];
    frontier_[best] = frontier_.back();
    frontier_.pop_back();
    return node;
  }

  // Sends as many units as the path found (fromBlue_, fromRed_) to `end` carries; returns them.
  int32_t SendAlong(uint32_t end) {
    int32_t units = demandLeft_[end];
    for (uint32_t s = end;;) {
      const uint32_t r = fromBlue_[s];
      if (fromRed_[r] == kNone) {
        units = std::min(units, supplyLeft_[r]);
        break;
      }
      s = fromRed_[r];
      units = std::min(units, Flow(r, s));
    }
    for (uint32_t s = end;;) {
      const uint32_t r = fromBlue_[s];
      AddFlow(r, s, units);
      if (fromRed_[r] == kNone) {
        supplyLeft_[r] -= units;
        break;
      }
      s = fromRed_[r];
      AddFlow(r, s, -units);
    }
    demandLeft_[end] -= units;
    return units;
  }

  // A search makes its own path tight, and where places lie at equal distances many other
  // paths are tight with it: rounds of searches along tight pairs (and back along pairs with
  // flow) send what those carry, one path from each red place with supply left a round, before
  // the next shortest-path search. A round looks at each place once. Returns the units sent.
  int64_t SendAlongTightPairs() {
    int64_t sent = 0;
    for (int64_t round = 1; round > 0; sent += round) {
      round = 0;
      std::fill(seenRed_.begin(), seenRed_.end(), false);
      std::fill(seenBlue_.begin(), seenBlue_.end(), false);
      for (size_t r = 0; r < p_.reds; ++r) {
        if (supplyLeft_[r] > 0 && !seenRed_[r]) round += SendFrom(static_cast<uint32_t>(r));
      }
    }
    return sent;
  }

  // One path of tight pairs from `root` to a blue place with demand left, over places not yet
  // seen this round, and as many units along it as it carries; 0 if there is none.
  int32_t SendFrom(uint32_t root) {
    seenRed_[root] = true;
    fromRed_[root] = kNone;
    std::vector<uint32_t>& open = openReds_;
    open.assign(1, root);
    while (!open.empty()) {
      const uint32_t r = open.back();
      open.pop_back();
      for (size_t s = 0; s < p_.blues; ++s) {
        if (seenBlue_[s] || !Tight(r, s)) continue;
        seenBlue_[s] = true;
        fromBlue_[s] = r;
        if (demandLeft_[s] > 0) return SendAlong(static_cast<uint32_t>(s));
        for (const uint32_t sender : sendersTo_[s]) {
          if (seenRed_[sender]) continue;
          seenRed_[sender] = true;
          fromRed_[sender] = static_cast<uint32_t>(s);
          open.push_back(sender);
        }
      }
    }
    return 0;
  }

  const Transportation& p_;
  std::vector<double> u_, v_;
  std::vector<int32_t> flow_, supplyLeft_, demandLeft_;
  std::vector<double> distRed_, distBlue_;
  std::vector<uint32_t> fromRed_, fromBlue_;  // the place each was reached from
  std::vector<uint32_t> settledRed_, settledBlue_;
  std::vector<std::vector<uint32_t>> sendersTo_;  // in no particular order
  std::vector<bool> seenRed_, seenBlue_;
  std::vector<uint32_t> openReds_;
  std::vector<uint32_t> frontier_;  // places reached and not yet settled in this search
};

}  // namespace

Transportation TransportationBetween(const PointGroups& red, const PointGroups& blue) {
  Transportation problem;
  problem.reds = red.places.size();
  problem.blues = blue.places.size();
  problem.cost.reserve(problem.reds * problem.blues);
  // Costs are laid out red by red like the flow, so one index serves both.
  for (const TPoint& from : red.places) {
    for (const TPoint& to : blue.places) problem.cost.push_back(PointDistance(from, to));
  }
  for (const auto& members : red.members) {
    problem.supply.push_back(static_cast<int32_t>(members.size()));
  }
  for (const auto& members : blue.members) {
    problem.demand.push_back(static_cast<int32_t>(members.size()));
  }
  return problem;
}

namespace {

// The pairs with flow, by red place then blue place.
std::vector<FlowPair> FlowPairs(const Transportation& problem, const std::vector<int32_t>& flow) {
  std::vector<FlowPair> pairs;
  for (size_t r = 0; r < problem.reds; ++r) {
    for (size_t s = 0; s < problem.blues; ++s) {
      const int32_t units = flow[r * problem.blues + s];
      if (units > 0) pairs.push_back({static_cast<uint32_t>(r), static_cast<uint32_t>(s), units});
    }
  }
  return pairs;
}

}  // namespace

LeastFlow SolveTransportation(const Transportation& problem) {
  SuccessivePaths search(problem);
  search.Solve();
  return {FlowPairs(problem, search.Flow()), search.RowPotentials(), search.ColumnPotentials()};
}

namespace {

// The points left once each place's red and blue points are paired with each other as far as
// they go, each with its place.
struct PointsLeft {
  std::vector<TPoint> points;
  std::vector<uint32_t> placeOf;
};

// The potentials of the places whose points of one colour were all paired at their place, or
// of both: the other's, negated, keeps their pair tight, and is feasible by the triangle
// inequality (the other place's own points go where no pair through this place is shorter).
// Where both went, the red place's is the largest that keeps its pairs with the blue places
// left feasible, by the same argument.
void SharedPlacePotentials(const PointGroups& red, const PointGroups& blue,
                           const std::vector<int64_t>& partner, LeastFlow& flow) {
  std::vector<TPoint> leftPlaces;
  std::vector<double> leftPotentials;
  for (size_t s = 0; s < blue.places.size(); ++s) {
    if (flow.columnPotential[s] == -kInfinity) continue;
    leftPlaces.push_back(blue.places[s]);
    leftPotentials.push_back(flow.columnPotential[s]);
  }
  std::optional<PointTree> left;
  if (!leftPlaces.empty()) {
    left.emplace(leftPlaces);
    left->SetWeights(leftPotentials);
  }
  for (size_t r = 0; r < red.places.size(); ++r) {
    if (partner[r] < 0) continue;
    double& u = flow.rowPotential[r];
    double& v = flow.columnPotential[static_cast<size_t>(partner[r])];
    if (u == -kInfinity && v == -kInfinity) {
      u = left ? left->LeastWeighted(red.places[r], 1).front().first : 0.0;
      v = -u;
    } else if (v == -kInfinity) {
      v = -u;
    } else if (u == -kInfinity) {
      u = -v;
    }
  }
}

// One entry a pair of places, in order.
void MergeFlowPairs(std::vector<FlowPair>& pairs) {
  std::sort(pairs.begin(), pairs.end(), [](const FlowPair& a, const FlowPair& b) {
    return a.red < b.red || (a.red == b.red && a.blue < b.blue);
  });
  std::vector<FlowPair> merged;
  for (const FlowPair& pair : pairs) {
    if (pair.units == 0) continue;
    if (!merged.empty() && merged.back().red == pair.red && merged.back().blue == pair.blue) {
      merged.back().units += pair.units;
    } else {
      merged.push_back(pair);
    }
  }
  pairs = std::move(merged);
}

}  // namespace

std::optional<LeastFlow> FlowThroughThePoints(const PointGroups& red, const PointGroups& blue,
                                              size_t threads) {
  std::unordered_map<uint64_t, uint32_t> blueAt;
  for (size_t s = 0; s < blue.places.size(); ++s) {
    blueAt.emplace(PlaceKey(blue.places[s]), static_cast<uint32_t>(s));
  }
  // A red and a blue point at one place are a pair of some least way (by the triangle
  // inequality, swapping them into it costs nothing), so only what is left needs solving: a
  // crowd of both colours at one place would otherwise make every search cross it.
  LeastFlow flow;
  std::vector<size_t> pairedAt(blue.places.size(), 0);
  std::vector<int64_t> partner(red.places.size(), -1);
  PointsLeft redLeft, blueLeft;
  for (size_t r = 0; r < red.places.size(); ++r) {
    size_t paired = 0;
    if (const auto at = blueAt.find(PlaceKey(red.places[r])); at != blueAt.end()) {
      paired = std::min(red.members[r].size(), blue.members[at->second].size());
      pairedAt[at->second] = paired;
      partner[r] = at->second;
      flow.pairs.push_back({static_cast<uint32_t>(r), at->second, static_cast<int32_t>(paired)});
    }
    for (size_t k = paired; k < red.members[r].size(); ++k) {
      redLeft.points.push_back(red.places[r]);
      redLeft.placeOf.push_back(static_cast<uint32_t>(r));
    }
  }
  for (size_t s = 0; s < blue.places.size(); ++s) {
    for (size_t k = pairedAt[s]; k < blue.members[s].size(); ++k) {
      blueLeft.points.push_back(blue.places[s]);
      blueLeft.placeOf.push_back(static_cast<uint32_t>(s));
    }
  }
  flow.rowPotential.assign(red.places.size(), -kInfinity);
  flow.columnPotential.assign(blue.places.size(), -kInfinity);
  if (!redLeft.points.empty()) {
    GeometricOptions options;
    options.threads = threads;
    const std::optional<GeometricAssignment> least =
        SolveGeometricAssignment(redLeft.points, blueLeft.points, options);
    if (!least) return std::nullopt;
    for (size_t i = 0; i < least->way.size(); ++i) {
      const uint32_t r = redLeft.placeOf[i];
      const uint32_t s = blueLeft.placeOf[static_cast<size_t>(least->way[i])];
      flow.pairs.push_back({r, s, 1});
      // The largest potentials of two places' points are feasible for the places, as they
      // are for the two points they come from, and tight wherever some pair of their points is.
      flow.rowPotential[r] = std::max(flow.rowPotential[r], least->rowPotential[i]);
      const uint32_t column = blueLeft.placeOf[i];
      flow.columnPotential[column] =
          std::max(flow.columnPotential[column], least->columnPotential[i]);
    }
  }
  SharedPlacePotentials(red, blue, partner, flow);
  MergeFlowPairs(flow.pairs);
  return flow;
}
