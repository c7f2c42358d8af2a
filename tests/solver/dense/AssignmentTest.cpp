#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "solver/arithmetic/Distance.h"
#include "solver/dense/Assignment.h"
#include "solver/reference/ReferenceSearch.h"
#include "tests/support/TieTables.h"

namespace {

struct Table {
  std::string name;
  PointTable pairs;
};

// Six sizes with seven tables each, 42 in all; seeds depend only on the size, so a failing name
// leads back to the same table.
std::vector<Table> Tables() {
  std::vector<Table> tables;
  for (size_t n : {1, 2, 7, 8, 30, 100}) {
    tables.push_back({"Random" + std::to_string(n), RandomPairs(700 + n, n)});
    tables.push_back({"Wide" + std::to_string(n), RandomPairs(800 + n, n, INT_MIN, INT_MAX)});
    for (TieKind kind :
         {TieKind::RepeatedPoints, TieKind::MirrorSymmetric, TieKind::PythagoreanGrid,
          TieKind::AllPointsEqual, TieKind::RedAtOneCentre}) {
      tables.push_back({TieKindName(kind) + std::to_string(n), TiePairs(kind, 900 + n, n)});
    }
  }
  return tables;
}

DoubleWord ExactTotal(const TWayArr& way, const TLenMatr& lenMatr) {
  DoubleWord total = 0.0;
  for (size_t i = 0; i < way.size(); ++i) total += lenMatr[i][static_cast<size_t>(way[i])];
  return total;
}

// What the tie-break and the walk rely on: a permutation, potentials that bound every way from
// below (reduced costs not below the rounding bound), and a gap that measures how far the way
// can lie above the least total, which is tiny.
void ExpectAWayWithFeasiblePotentialsAndATinyGap(const TLenMatr& lenMatr,
                                                 const AssignmentSolution& solution) {
  const size_t n = lenMatr.size();
  TWayArr sorted = solution.way;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < n; ++i) ASSERT_EQ(sorted[i], static_cast<int32_t>(i));

  const DoubleWord bound = ReducedCostErrorBound(lenMatr, solution);
  DoubleWord dual = 0.0;
  for (size_t i = 0; i < n; ++i) {
    dual += solution.rowPotential[i] + solution.columnPotential[i];
    for (size_t j = 0; j < n; ++j) {
      const DoubleWord reduced =
          lenMatr[i][j] - solution.rowPotential[i] - solution.columnPotential[j];
      EXPECT_GE(reduced, -bound) << reduced.ToDouble() << " at " << i << ", " << j;
    }
  }
  const DoubleWord total = ExactTotal(solution.way, lenMatr);
  EXPECT_GE(solution.gap, -bound);
  EXPECT_NEAR((total - dual).ToDouble(), solution.gap.ToDouble(), bound.ToDouble());
  EXPECT_LE(solution.gap.ToDouble(), 1e-12 * (total.ToDouble() + 1))
      << "the double-precision search is all but exact";
}

TEST(SolveAssignment, GivesAWayWithFeasiblePotentialsAndATinyGap) {
  for (const Table& table : Tables()) {
    SCOPED_TRACE(table.name);
    const TLenMatr lenMatr = BuildLenMatr(table.pairs.red, table.pairs.blue);
    ExpectAWayWithFeasiblePotentialsAndATinyGap(lenMatr, SolveAssignment(lenMatr));
  }
}

// From a way that is not least and column potentials below the least's, as another search may
// leave them: the rows whose pairs are then not tight are matched again, to a least way with
// potentials as good as a search's from scratch.
TEST(SolveAssignmentFrom, MatchesTheRowsThatAreNotTightAgain) {
  for (const Table& table : Tables()) {
    SCOPED_TRACE(table.name);
    const TLenMatr lenMatr = BuildLenMatr(table.pairs.red, table.pairs.blue);
    const size_t n = lenMatr.size();
    const AssignmentSolution scratch = SolveAssignment(lenMatr);
    TWayArr way = scratch.way;
    std::swap(way.front(), way.back());
    std::vector<double> columnPotential;
    for (size_t j = 0; j < n; ++j)
      columnPotential.push_back(scratch.columnPotential[j].ToDouble() - 0.5 * (j % 3));
    const AssignmentSolution from = SolveAssignmentFrom(lenMatr, way, columnPotential);
    ExpectAWayWithFeasiblePotentialsAndATinyGap(lenMatr, from);
    const double least = ExactTotal(scratch.way, lenMatr).ToDouble();
    EXPECT_NEAR(ExactTotal(from.way, lenMatr).ToDouble(), least, 1e-9 * (1 + least));
  }
}

TEST(SolveAssignment, FindsTheLeastTotalOfSmallTables) {
  for (const Table& table : Tables()) {
    // Leaves sizes 1, 2, 7 and 8; 8! is 40,320 ways.
    if (table.pairs.red.size() > 8) continue;
    SCOPED_TRACE(table.name);
    const TLenMatr lenMatr = BuildLenMatr(table.pairs.red, table.pairs.blue);
    const TWayArr best = FindBestWayByEnumeration(table.pairs.red, table.pairs.blue);
    const double least = ExactTotal(best, lenMatr).ToDouble();
    // Totals are compared, not ways, because tied tables can have several least ways.
    EXPECT_NEAR(ExactTotal(SolveAssignment(lenMatr).way, lenMatr).ToDouble(), least,
                1e-9 * (1 + least));
  }
}

}  // namespace
