#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "solver/arithmetic/Distance.h"
#include "solver/geometric/GeometricAssignment.h"
#include "solver/geometric/PairsInReach.h"
#include "solver/geometric/PointTree.h"
#include "tests/support/GeometricLayouts.h"

namespace {

// Every column against the row, with the exact distance: those in reach, ascending, and the
// least reduced cost among them in double-word arithmetic, or zero.
RowReach EveryColumnInReach(TPoint place, double u, const std::vector<TPoint>& columns,
                            const std::vector<double>& v, double reach) {
  RowReach row;
  for (size_t j = 0; j < columns.size(); ++j) {
    const double cost = PointDistance(place, columns[j]);
    if (!InReach(cost, u, v[j], reach)) continue;
    row.columns.push_back(static_cast<uint32_t>(j));
    row.lowering = std::min(row.lowering, DoubleWord(cost) - u - DoubleWord(v[j]));
  }
  return row;
}

// Potentials of a least way, each row's raised by a few units in the last place so that some
// of its tight pairs come out below zero, at reaches from none to a tie's: the tree finds the
// columns every column's exact test finds, and the same lowering, bit for bit; a row left as it
// was finds its way's own pair even at no reach, as the test allows for the rounding.
TEST(ColumnsInReach, FindsWhatEveryColumnsExactTestFindsWithTheSameLowering) {
  for (const PointTable& table : {SeparatedClusters(3, 400), FarApartClusters(5, 300)}) {
    const GeometricAssignment solution = SolveGeometricAssignment(table.red, table.blue).value();
    PointTree tree(table.blue);
    tree.SetWeights(solution.columnPotential);
    const double largestV = LargestMagnitude(solution.columnPotential);
    for (const double reach : {0.0, 1e-9, 0.5, 40.0}) {
      size_t lowered = 0;
      for (size_t i = 0; i < table.red.size(); ++i) {
        double u = solution.rowPotential[i];
        for (size_t k = 0; k < i % 4; ++k) u = std::nextafter(u, INFINITY);
        RowReach found = ColumnsInReach(table.red[i], u, table.blue, solution.columnPotential, tree,
                                        reach, largestV);
        std::sort(found.columns.begin(), found.columns.end());
        const RowReach expected =
            EveryColumnInReach(table.red[i], u, table.blue, solution.columnPotential, reach);
        ASSERT_EQ(found.columns, expected.columns) << "row " << i << ", reach " << reach;
        ASSERT_TRUE(found.lowering == expected.lowering) << "row " << i << ", reach " << reach;
        lowered += found.lowering < DoubleWord(0.0);
        if (i % 4 == 0) {
          EXPECT_TRUE(std::binary_search(found.columns.begin(), found.columns.end(),
                                         static_cast<uint32_t>(solution.way[i])))
              << "row " << i << ", reach " << reach;
        }
      }
      EXPECT_GT(lowered, 0u) << "reach " << reach;
    }
  }
}

}  // namespace
