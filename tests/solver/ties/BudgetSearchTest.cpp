#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "solver/ties/BudgetSearch.h"
#include "tests/support/RandomTables.h"

namespace {

struct Arc {
  size_t to;
  double cost;
};

// A node done, with its distance and the node its path came through.
struct Done {
  size_t node;
  double distance;
  size_t via;
  bool operator==(const Done&) const = default;
};

constexpr size_t kStart = SIZE_MAX;

// Dijkstra over an ordered set of (distance, tie, node), offering the arcs in the same order
// and keeping a path only where it is shorter: what the search must do, node for node.
std::vector<Done> ReferenceOrder(const std::vector<std::vector<Arc>>& arcs,
                                 const std::vector<uint64_t>& tie, double limit) {
  const size_t n = arcs.size();
  std::vector<double> distance(n, 0.0);
  std::vector<size_t> via(n, kStart);
  std::vector<char> seen(n, 0), done(n, 0);
  std::set<std::tuple<double, uint64_t, size_t>> open{{0.0, tie[0], 0}};
  seen[0] = 1;
  std::vector<Done> order;
  while (!open.empty()) {
    const size_t next = std::get<2>(*open.begin());
    open.erase(open.begin());
    done[next] = 1;
    order.push_back({next, distance[next], via[next]});
    for (const Arc& arc : arcs[next]) {
      const double cost = distance[next] + arc.cost;
      if (done[arc.to] || cost > limit || (seen[arc.to] && !(cost < distance[arc.to]))) continue;
      if (seen[arc.to]) open.erase({distance[arc.to], tie[arc.to], arc.to});
      seen[arc.to] = 1;
      distance[arc.to] = cost;
      via[arc.to] = next;
      open.insert({cost, tie[arc.to], arc.to});
    }
  }
  return order;
}

// `arcs` arcs from each of `nodes` nodes, to nodes at random, of whole costs up to `most`.
std::vector<std::vector<Arc>> RandomArcs(uint64_t seed, size_t nodes, size_t arcs, int most) {
  TableRandom random(seed);
  std::vector<std::vector<Arc>> all(nodes);
  for (auto& from : all) {
    for (size_t k = 0; k < arcs; ++k) {
      from.push_back({static_cast<size_t>(random.Between(0, static_cast<int>(nodes) - 1)),
                      static_cast<double>(random.Between(0, most))});
    }
  }
  return all;
}

// Each node's own tie: 7919 is prime.
std::vector<uint64_t> ScatteredTies(size_t nodes) {
  std::vector<uint64_t> tie(nodes);
  for (size_t k = 0; k < nodes; ++k) tie[k] = (k * 7919) % nodes;
  return tie;
}

// A search from node 0 within the limit, with a candidate on a node no arc reaches, which
// keeps it going to the limit.
void StartFromTheFirstNode(BudgetSearch& search, size_t nodes, double limit, uint64_t tie) {
  search.Start(DoubleWord(limit));
  search.AddCandidate(0, nodes, DoubleWord(0.0));
  search.Offer(0, DoubleWord(0.0), kStart, tie);
}

// Many arcs of few costs, so paths to a node are often shortened again and many nodes lie at one
// distance: the heap comes to hold far more stale entries than nodes and is made again of the
// live ones, many times over, and the nodes still come out in the reference's order.
TEST(BudgetSearch, TakesTheNodesInOrderOfDistanceThenTieThroughManyStaleEntries) {
  constexpr size_t kNodes = 20000;
  const std::vector<std::vector<Arc>> arcs = RandomArcs(11, kNodes, 40, 40);
  const std::vector<uint64_t> tie = ScatteredTies(kNodes);
  for (const double limit : {60.0, 1e9}) {
    BudgetSearch search(kNodes + 1);
    StartFromTheFirstNode(search, kNodes, limit, tie[0]);
    std::vector<Done> order;
    search.Run([&](size_t node, DoubleWord distance) {
      order.push_back({node, distance.ToDouble(), search.Via(node)});
      for (const Arc& arc : arcs[node]) {
        if (!search.Done(arc.to)) {
          search.Offer(arc.to, distance + DoubleWord(arc.cost), node, tie[arc.to]);
        }
      }
    });
    EXPECT_EQ(order, ReferenceOrder(arcs, tie, limit)) << "limit " << limit;
  }
}

// The same with each node's arcs offered in rounds, the cheap ones first and each round again
// all those of the rounds before: where many paths of one cost come through other nodes, the
// nodes still come out in the reference's order, at its distances, through its nodes.
TEST(BudgetSearch, TakesTheNodesInTheSameOrderWithThePathsInRounds) {
  constexpr size_t kNodes = 5000;
  const std::vector<std::vector<Arc>> arcs = RandomArcs(12, kNodes, 30, 30);
  const std::vector<uint64_t> tie = ScatteredTies(kNodes);
  const std::vector<double> roundCosts = {0.0, 3.0, 8.0, 20.0};
  for (const double limit : {40.0, 1e9}) {
    BudgetSearch search(kNodes + 1);
    StartFromTheFirstNode(search, kNodes, limit, tie[0]);
    std::vector<Done> order;
    search.RunInRounds([&](size_t node, DoubleWord distance, unsigned round) {
      if (round == 0) order.push_back({node, distance.ToDouble(), search.Via(node)});
      const double most = round < roundCosts.size() ? roundCosts[round] : 1e300;
      for (const Arc& arc : arcs[node]) {
        if (arc.cost <= most && !search.Done(arc.to)) {
          search.Offer(arc.to, distance + DoubleWord(arc.cost), node, tie[arc.to]);
        }
      }
      return round < roundCosts.size() ? distance.ToDouble() + most : BudgetSearch::kNothingLeft;
    });
    EXPECT_EQ(order, ReferenceOrder(arcs, tie, limit)) << "limit " << limit;
  }
}

}  // namespace
