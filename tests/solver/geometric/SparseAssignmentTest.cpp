#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "solver/arithmetic/Distance.h"
#include "solver/geometric/SparseAssignment.h"
#include "solver/parallel/WorkerPool.h"
#include "tests/support/RandomTables.h"

namespace {

constexpr size_t kFree = SparseAssignment::kFree;
// A total that uses a missing edge becomes infinite, so it cannot beat a permutation made of real
// edges.
constexpr double kNoEdge = std::numeric_limits<double>::infinity();
using Costs = std::vector<std::vector<double>>;  // kNoEdge where there is no edge

// The least total over the edges, by trying every permutation.
double LeastTotal(const Costs& costs) {
  std::vector<size_t> columns(costs.size());
  std::iota(columns.begin(), columns.end(), 0);
  double least = kNoEdge;
  do {
    double total = 0.0;
    for (size_t i = 0; i < costs.size(); ++i) total += costs[i][columns[i]];
    least = std::min(least, total);
  } while (std::next_permutation(columns.begin(), columns.end()));
  return least;
}

// Each row has its own column and three more at random, costs 0..99.
Costs RandomCosts(uint64_t seed, size_t n) {
  TableRandom random(seed);
  Costs costs(n, std::vector<double>(n, kNoEdge));
  for (size_t i = 0; i < n; ++i) {
    // The diagonal ensures that a full matching exists, so no row may be left free.
    costs[i][i] = random.Between(0, 99);
    // A draw may hit the diagonal or an earlier column and replace its cost, so a row has one to
    // four edges: at most 28 for 7 rows, within the limit of 64.
    for (int k = 0; k < 3; ++k) costs[i][random.Next() % n] = random.Between(0, 99);
  }
  return costs;
}

void AddEdges(SparseAssignment& search, const Costs& costs) {
  for (size_t i = 0; i < costs.size(); ++i) {
    for (size_t j = 0; j < costs.size(); ++j) {
      if (costs[i][j] != kNoEdge) search.AddEdge(i, j, costs[i][j]);
    }
  }
}

TEST(SparseAssignment, FindsALeastMatchingOverItsEdgesWithFeasiblePotentials) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    const Costs costs = RandomCosts(seed, 7);
    SparseAssignment search(7, 64);
    AddEdges(search, costs);
    // Zero potentials are feasible at the start because no cost is negative.
    search.StartWith(std::vector<double>(7, 0.0), std::vector<double>(7, 0.0));
    ASSERT_TRUE(search.MatchFreeRows().empty()) << "seed " << seed;
    double total = 0.0;
    for (size_t i = 0; i < 7; ++i) {
      const size_t j = search.ColumnOf(i);
      ASSERT_NE(j, kFree);
      total += costs[i][j];
      const double tight = costs[i][j] - search.RowPotentials()[i] - search.ColumnPotentials()[j];
      EXPECT_NEAR(tight, 0.0, 1e-9) << "seed " << seed << ": a matched pair is tight";
      for (size_t c = 0; c < 7; ++c) {
        if (costs[i][c] == kNoEdge) continue;
        EXPECT_GE(costs[i][c] - search.RowPotentials()[i] - search.ColumnPotentials()[c], -1e-9)
            << "seed " << seed << ": every edge is feasible";
      }
    }
    // Whole-number costs add up exactly in double, so the totals can be compared without a margin.
    EXPECT_EQ(total, LeastTotal(costs)) << "seed " << seed;
  }
}

TEST(SparseAssignment, LeavesFreeTheRowsThatReachNoFreeColumn) {
  SparseAssignment search(3, 8);
  search.AddEdge(0, 0, 1.0);
  search.AddEdge(1, 0, 2.0);
  search.AddEdge(2, 2, 1.0);
  search.StartWith(std::vector<double>(3, 0.0), std::vector<double>(3, 0.0));
  const std::vector<size_t> stuck = search.MatchFreeRows();
  ASSERT_EQ(stuck.size(), 1u) << "rows 0 and 1 share their one column";
  // Either row may win column 0. The stuck one is 0 or 1, so this gives its rival.
  const size_t other = 1 - stuck[0];
  EXPECT_EQ(search.ColumnOf(stuck[0]), kFree);
  EXPECT_EQ(search.ColumnOf(other), 0u);
  EXPECT_EQ(search.ColumnOf(2), 2u);
  EXPECT_EQ(search.FreeColumns(), (std::vector<size_t>{1}));
}

// An edge added below a row's potential: the refit lowers the potential to make it feasible,
// frees the row whose pair is no longer tight, and the next search takes the cheaper way.
TEST(SparseAssignment, RefitsARowForANewEdgeAndTheSearchThenUsesIt) {
  SparseAssignment search(2, 8);
  search.AddEdge(0, 0, 5.0);
  search.AddEdge(1, 1, 5.0);
  search.AddEdge(1, 0, 6.0);
  // Both diagonal edges are tight, 5 - 5 - 0 = 0, and StartWith already matches such pairs: row 0
  // has its column before any search.
  search.StartWith({5.0, 5.0}, {0.0, 0.0});
  ASSERT_EQ(search.ColumnOf(0), 0u);
  // This edge has 2 - 5 - 0 = -3, so row 0's potential must fall to 2, which leaves its old pair
  // with a slack of 3. The search then reaches 2 + 6 = 8 instead of 5 + 5 = 10.
  search.AddEdge(0, 1, 2.0);
  search.Refit(0);
  EXPECT_EQ(search.RowPotentials()[0], 2.0);
  EXPECT_EQ(search.ColumnOf(0), kFree);
  EXPECT_TRUE(search.MatchFreeRows().empty());
  EXPECT_EQ(search.ColumnOf(0), 1u);
  EXPECT_EQ(search.ColumnOf(1), 0u);
}

// Searches side by side are taken in row order, done again where a search taken before them
// changed what they read, and made one by one for a while where most of a turn had to be done
// again, as the last long searches of a large table are: the same matching and potentials as
// one row after another, to the bit. Costs from a hundred values tie often, so a search done
// from a state other than the one before it would show.
TEST(SparseAssignment, MatchesSideBySideAsOneRowAfterAnother) {
  const size_t n = 3000;
  const auto build = [n](uint64_t seed) {
    auto search = std::make_unique<SparseAssignment>(n, 4 * n);
    TableRandom random(seed);
    for (size_t i = 0; i < n; ++i) {
      search->AddEdge(i, i, random.Between(0, 99));
      for (int k = 0; k < 3; ++k) {
        const size_t j = random.Next() % n;
        if (!search->HasEdge(i, j)) search->AddEdge(i, j, random.Between(0, 99));
      }
    }
    search->StartWith(std::vector<double>(n, 0.0), std::vector<double>(n, 0.0));
    return search;
  };
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    const auto alone = build(seed);
    ASSERT_TRUE(alone->MatchFreeRows().empty());
    for (size_t threads : {2, 8}) {
      WorkerPool workers(threads);
      const auto side = build(seed);
      EXPECT_TRUE(side->MatchFreeRows(&workers).empty());
      std::vector<size_t> columns, sideColumns;
      for (size_t i = 0; i < n; ++i) {
        columns.push_back(alone->ColumnOf(i));
        sideColumns.push_back(side->ColumnOf(i));
      }
      EXPECT_EQ(sideColumns, columns) << "seed " << seed << ", " << threads << " threads";
      EXPECT_EQ(side->RowPotentials(), alone->RowPotentials()) << "seed " << seed;
      EXPECT_EQ(side->ColumnPotentials(), alone->ColumnPotentials()) << "seed " << seed;
    }
  }
}

// Costs no longer held past a number of edges are worked out from the points: the same
// matching and potentials, to the bit, whether they are dropped before the first edge, as the
// edges are added, or after a refit, and with searches side by side. Points in a small square
// tie often; far apart, their squared distances pass 2^53, where the double root is often a unit
// off the distance.
TEST(SparseAssignment, MatchesAsWithHeldCostsWhereTheyAreWorkedOutFromThePoints) {
  const size_t n = 2000;
  const auto build = [n](const PointTable& table, size_t mostHeldCosts, size_t dropAfterRefit) {
    const auto cost = [&](size_t i, size_t j) {
      return PointDistance(table.red[i], table.blue[j]);
    };
    auto search = std::make_unique<SparseAssignment>(n, 8 * n);
    search->WorkOutCostsPast(table.red, table.blue, mostHeldCosts);
    TableRandom random(3);
    for (size_t i = 0; i < n; ++i) {
      for (size_t j : {i, static_cast<size_t>(random.Next() % n), (i + 1) % n}) {
        if (!search->HasEdge(i, j)) search->AddEdge(i, j, cost(i, j));
      }
    }
    search->StartWith(std::vector<double>(n, 0.0), std::vector<double>(n, 0.0));
    WorkerPool workers(4);
    EXPECT_TRUE(search->MatchFreeRows(&workers).empty());
    for (size_t i = 0; i < n; i += 7) {
      const size_t j = random.Next() % n;
      if (!search->HasEdge(i, j)) search->AddEdge(i, j, cost(i, j));
      search->Refit(i);
    }
    search->WorkOutCostsPast(table.red, table.blue, dropAfterRefit);
    EXPECT_TRUE(search->MatchFreeRows(&workers).empty());
    return search;
  };
  const size_t never = 8 * n;
  for (const PointTable& table :
       {RandomPairs(7, n, 0, 60), RandomPairs(8, n, -1500000000, 1500000000)}) {
    const auto held = build(table, never, never);
    ASSERT_TRUE(held->HoldsCosts());
    for (const auto& [mostHeldCosts, dropAfterRefit] :
         std::vector<std::pair<size_t, size_t>>{{0, 0}, {n, n}, {never, 0}}) {
      const auto worked = build(table, mostHeldCosts, dropAfterRefit);
      EXPECT_FALSE(worked->HoldsCosts());
      EXPECT_EQ(worked->EdgeCount(), held->EdgeCount());
      for (size_t i = 0; i < n; ++i) {
        ASSERT_EQ(worked->ColumnOf(i), held->ColumnOf(i))
            << "row " << i << ", held " << mostHeldCosts;
      }
      EXPECT_EQ(worked->RowPotentials(), held->RowPotentials()) << "held " << mostHeldCosts;
      EXPECT_EQ(worked->ColumnPotentials(), held->ColumnPotentials()) << "held " << mostHeldCosts;
    }
  }
}

TEST(SparseAssignment, HoldsNoEdgePastItsLimitAndSaysSo) {
  SparseAssignment search(2, 2);
  search.AddEdge(0, 0, 1.0);
  search.AddEdge(1, 1, 1.0);
  // Reaching the limit is not yet full; the flag rises when an edge has been turned away.
  EXPECT_FALSE(search.Full());
  search.AddEdge(0, 1, 1.0);
  EXPECT_TRUE(search.Full());
  EXPECT_EQ(search.EdgeCount(), 2u);
  EXPECT_FALSE(search.HasEdge(0, 1));
}

}  // namespace
