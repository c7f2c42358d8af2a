#include <gtest/gtest.h>

#include <cmath>

#include "solver/ties/LexFirstWithinBudget.h"
#include "solver/ties/TieBudget.h"
#include "tests/support/TieTables.h"

namespace {

// Every pair of a matrix, as the dense path gives them.
class AllPairs {
 public:
  explicit AllPairs(std::vector<std::vector<double>> costs) : costs_(std::move(costs)) {}

  size_t Size() const { return costs_.size(); }
  double Cost(size_t row, size_t column) const { return costs_[row][column]; }
  template <class Visit>
  void ForEachColumnBefore(size_t row, size_t end, double, Visit visit) const {
    for (size_t column = 0; column < end && !visit(column, costs_[row][column]); ++column) {
    }
  }
  template <class Visit>
  void ForEachRowAfter(size_t column, size_t row, double, Visit visit) const {
    for (size_t k = row + 1; k < costs_.size(); ++k) visit(k, costs_[k][column]);
  }

 private:
  std::vector<std::vector<double>> costs_;
};

// Costs a[i] + b[j] make every way tie, so the first way, the identity, is the answer, from
// any start. Potentials a[i] + X and b[j] - X are tight on every pair; with X far larger than
// the costs their double copies round by more than the whole budget, which the quick tests
// must allow for.
TEST(LexFirstWithinBudget, FindsTheFirstWayWherePotentialsDwarfTheCosts) {
  const size_t n = 6;
  const auto a = [](size_t k) { return static_cast<double>(k * k) / 32; };
  const auto b = [](size_t k) { return static_cast<double>(5 * k % 6) / 24; };
  std::vector<std::vector<double>> costs(n, std::vector<double>(n));
  DoubleWord least = 0.0;
  for (size_t i = 0; i < n; ++i) {
    least += DoubleWord(a(i)) + b(i);
    for (size_t j = 0; j < n; ++j) costs[i][j] = a(i) + b(j);
  }
  for (const double scale : {0.0, 1e9, 1e15, -1e15, 3e15}) {
    for (const double fraction : {1.0 / 3, -1.0 / 7}) {
      SCOPED_TRACE(testing::Message() << scale << " + " << fraction);
      const DoubleWord far = DoubleWord(scale) + fraction;
      TieStart start;
      for (size_t k = 0; k < n; ++k) {
        start.rowPotential.push_back(DoubleWord(a(k)) + far);
        start.columnPotential.push_back(DoubleWord(b(k)) - far);
      }
      start.way = ShuffledWay(static_cast<uint64_t>(std::fabs(scale)) + 1, n);
      start.budget =
          LexFirstBudget(n, least, PotentialMagnitude(start.rowPotential, start.columnPotential));
      EXPECT_EQ(LexFirstWithinBudget(AllPairs(costs), start), IdentityWay(n));
    }
  }
}

// Rows tried side by side: moves that come after long stretches of rows that make none (each
// row here that starts on a later row's column moves to its own), and moves one after another;
// the answer is the one that row after row gives.
TEST(LexFirstWithinBudget, GivesTheSameWayWithRowsTriedSideBySide) {
  const size_t n = 300;
  std::vector<std::vector<double>> costs(n, std::vector<double>(n));
  TieStart start;
  DoubleWord least = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double a = static_cast<double>(i % 7) / 8, b = static_cast<double>(i % 5) / 4;
    start.rowPotential.push_back(a);
    start.columnPotential.push_back(b);
    least += DoubleWord(a) + b;
  }
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) {
      costs[i][j] = (start.rowPotential[i] + start.columnPotential[j]).ToDouble();
    }
  }
  start.way = IdentityWay(n);
  for (const auto& [first, second] :
       {std::pair<size_t, size_t>{40, 90}, {130, 131}, {132, 250}, {200, 299}}) {
    std::swap(start.way[first], start.way[second]);
  }
  start.budget =
      LexFirstBudget(n, least, PotentialMagnitude(start.rowPotential, start.columnPotential));
  WorkerPool workers(8);
  EXPECT_EQ(LexFirstWithinBudget(AllPairs(costs), start, {}, &workers), IdentityWay(n));
}

}  // namespace
