#include "solver/places/Transportation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <queue>
#include <utility>

#include "solver/arithmetic/Distance.h"
#include "solver/arithmetic/RoundingSlack.h"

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
        sendersTo_(problem.blues) {}

  void Solve() {
    StartTight();
    int64_t left = std::accumulate(supplyLeft_.begin(), supplyLeft_.end(), int64_t{0});
    while (left > 0) left -= Augment();
  }

  const std::vector<int32_t>& Flow() const { return flow_; }
  const std::vector<double>& RowPotentials() const { return u_; }
  const std::vector<double>& ColumnPotentials() const { return v_; }

 private:
  double Reduced(size_t r, size_t s) const { return p_.Cost(r, s) - u_[r] - v_[s]; }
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
    for (size_t r = 0; r < p_.reds; ++r) {
      double least = kInfinity;
      for (size_t s = 0; s < p_.blues; ++s) least = std::min(least, p_.Cost(r, s) - v_[s]);
      u_[r] = least;
    }
    for (size_t r = 0; r < p_.reds; ++r) {
      for (size_t s = 0; s < p_.blues && supplyLeft_[r] > 0; ++s) {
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
    using Entry = std::pair<double, uint32_t>;  // blue places after the red ones
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
    std::fill(distRed_.begin(), distRed_.end(), kInfinity);
    std::fill(distBlue_.begin(), distBlue_.end(), kInfinity);
    settledRed_.clear();
    settledBlue_.clear();
    for (size_t r = 0; r < p_.reds; ++r) {
      if (supplyLeft_[r] == 0) continue;
      distRed_[r] = 0.0;
      fromRed_[r] = kNone;
      heap.push({0.0, static_cast<uint32_t>(r)});
    }
    const auto red = static_cast<uint32_t>(p_.reds);
    uint32_t end = kNone;
    while (end == kNone) {
      const auto [reached, node] = heap.top();
      heap.pop();
      if (node < red) {
        if (reached > distRed_[node]) continue;
        settledRed_.push_back(node);
        for (size_t s = 0; s < p_.blues; ++s) {
          const double through = reached + std::max(0.0, Reduced(node, s));
          if (through < distBlue_[s]) {
            distBlue_[s] = through;
            fromBlue_[s] = node;
            heap.push({through, static_cast<uint32_t>(red + s)});
          }
        }
      } else {
        const size_t s = node - red;
        if (reached > distBlue_[s]) continue;
        settledBlue_.push_back(static_cast<uint32_t>(s));
        if (demandLeft_[s] > 0) {
          end = static_cast<uint32_t>(s);
          break;
        }
        for (const uint32_t r : sendersTo_[s]) {
          if (reached < distRed_[r]) {
            distRed_[r] = reached;
            fromRed_[r] = static_cast<uint32_t>(s);
            heap.push({reached, static_cast<uint32_t>(r)});
          }
        }
      }
    }
    const double total = distBlue_[end];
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
    for (uint32_t r : settledRed_) u_[r] += total - distRed_[r];
    for (uint32_t s : settledBlue_) v_[s] -= total - distBlue_[s];
    return units;
  }

  const Transportation& p_;
  std::vector<double> u_, v_;
  std::vector<int32_t> flow_, supplyLeft_, demandLeft_;
  std::vector<double> distRed_, distBlue_;
  std::vector<uint32_t> fromRed_, fromBlue_;  // the place each was reached from
  std::vector<uint32_t> settledRed_, settledBlue_;
  std::vector<std::vector<uint32_t>> sendersTo_;  // in no particular order
};

}  // namespace

Transportation TransportationBetween(const PointGroups& red, const PointGroups& blue) {
  Transportation problem;
  problem.reds = red.places.size();
  problem.blues = blue.places.size();
  problem.cost.reserve(problem.reds * problem.blues);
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

TransportationSolution SolveTransportation(const Transportation& problem) {
  SuccessivePaths search(problem);
  search.Solve();
  TransportationSolution solution;
  solution.flow = search.Flow();
  const std::vector<double>& u = search.RowPotentials();
  const std::vector<double>& v = search.ColumnPotentials();
  solution.columnPotential.assign(v.begin(), v.end());
  // Each red place's potential comes down by its most negative reduced cost in double-word
  // precision, if any; only pairs that come out near zero in double precision can have one.
  for (size_t r = 0; r < problem.reds; ++r) {
    DoubleWord least = 0.0;
    for (size_t s = 0; s < problem.blues; ++s) {
      const double cost = problem.Cost(r, s);
      if (cost - v[s] - u[r] > ReducedCostSlack(cost, u[r], v[s])) continue;
      least = std::min(least, DoubleWord(cost) - u[r] - v[s]);
    }
    solution.rowPotential.push_back(DoubleWord(u[r]) + least);
  }
  for (size_t r = 0; r < problem.reds; ++r) {
    for (size_t s = 0; s < problem.blues; ++s) {
      const int32_t units = solution.flow[r * problem.blues + s];
      if (units == 0) continue;
      solution.gap +=
          (problem.Cost(r, s) - solution.rowPotential[r] - solution.columnPotential[s]) *
          static_cast<double>(units);
    }
  }
  return solution;
}
