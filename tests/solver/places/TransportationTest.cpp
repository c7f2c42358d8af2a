/*
 * Checks the least-cost flow between places against an assignment of the single points. Each table
 * is grouped by place and solved; the flow is then summed by row and column, priced, and compared
 * with the optimum over the full distance matrix.
 */
#include <gtest/gtest.h>

#include <vector>

#include "solver/arithmetic/Distance.h"
#include "solver/dense/Assignment.h"
#include "solver/places/PointGroups.h"
#include "solver/places/Transportation.h"
#include "tests/support/TieTables.h"

namespace {

Transportation ByPlace(const PointTable& table) {
  return TransportationBetween(GroupByPlace(table.red), GroupByPlace(table.blue));
}

// The flow carries every point, costs what the least way over the points costs, and its
// potentials bound every pair from below.
TEST(SolveTransportation, GivesALeastFlowWithFeasiblePotentials) {
  for (const std::string& shape : TieShapeNames()) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      const PointTable table = TieShape(shape, seed, 150);
      const Transportation problem = ByPlace(table);
      const TransportationSolution solution = SolveTransportation(problem);
      std::vector<int32_t> sent(problem.reds, 0), received(problem.blues, 0);
      double total = 0.0;
      for (size_t r = 0; r < problem.reds; ++r) {
        for (size_t s = 0; s < problem.blues; ++s) {
          // The flow is stored row by row: with 4 blue places, red 2 to blue 1 is at 2 * 4 + 1 =
          // 9.
          const int32_t units = solution.flow[r * problem.blues + s];
          ASSERT_GE(units, 0);
          sent[r] += units;
          received[s] += units;
          total += units * problem.Cost(r, s);
          // The difference stays in DoubleWord until it is compared; the small negative bound
          // allows for rounding.
          const DoubleWord reduced =
              problem.Cost(r, s) - solution.rowPotential[r] - solution.columnPotential[s];
          EXPECT_GE(reduced.ToDouble(), -1e-9) << shape << " seed " << seed;
        }
      }
      EXPECT_EQ(sent, problem.supply) << shape;
      EXPECT_EQ(received, problem.demand) << shape;
      const TLenMatr lenMatr = BuildLenMatr(table.red, table.blue);
      const double least = WayLength(SolveAssignment(lenMatr).way, lenMatr);
      // The margin grows with the total, and the added 1 keeps it above zero when all the
      // distances are zero.
      EXPECT_NEAR(total, least, 1e-9 * (1.0 + least)) << shape << " seed " << seed;
      EXPECT_LT(solution.gap.ToDouble(), 1e-9) << shape;
    }
  }
}

}  // namespace
