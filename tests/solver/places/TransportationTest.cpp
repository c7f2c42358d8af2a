/*
 * Solves the flow between grouped places on seeded tie tables of 150 points and holds it against
 * an independent answer, the dense assignment over the same points. Row and column sums, reduced
 * costs and the total cost are gathered from the returned pairs, so the solver's own bookkeeping
 * is not relied on.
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
// potentials bound every pair from below and are tight on its pairs.
TEST(SolveTransportation, GivesALeastFlowWithFeasiblePotentials) {
  for (const std::string& shape : TieShapeNames()) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      const PointTable table = TieShape(shape, seed, 150);
      const Transportation problem = ByPlace(table);
      const LeastFlow solution = SolveTransportation(problem);
      std::vector<int32_t> sent(problem.reds, 0), received(problem.blues, 0);
      double total = 0.0;
      for (const FlowPair& pair : solution.pairs) {
        // A pair of zero units would leave the sums below unchanged, so only this check catches
        // it.
        ASSERT_GT(pair.units, 0);
        sent[pair.red] += pair.units;
        received[pair.blue] += pair.units;
        total += pair.units * problem.Cost(pair.red, pair.blue);
        const double reduced = problem.Cost(pair.red, pair.blue) - solution.rowPotential[pair.red] -
                               solution.columnPotential[pair.blue];
        EXPECT_NEAR(reduced, 0.0, 1e-9) << shape << " seed " << seed;
      }
      for (size_t r = 0; r < problem.reds; ++r) {
        for (size_t s = 0; s < problem.blues; ++s) {
          const double reduced =
              problem.Cost(r, s) - solution.rowPotential[r] - solution.columnPotential[s];
          // With supplies met, no reduced cost below zero and zero on the pairs used, duality
          // makes the flow least; 1e-9 allows for rounding.
          EXPECT_GE(reduced, -1e-9) << shape << " seed " << seed;
        }
      }
      EXPECT_EQ(sent, problem.supply) << shape;
      EXPECT_EQ(received, problem.demand) << shape;
      const TLenMatr lenMatr = BuildLenMatr(table.red, table.blue);
      const double least = WayLength(SolveAssignment(lenMatr).way, lenMatr);
      // The tolerance grows with the total but stays above zero: 1e-9 for a least of 0, about 1e-6
      // for 1000.
      EXPECT_NEAR(total, least, 1e-9 * (1.0 + least)) << shape << " seed " << seed;
    }
  }
}

}  // namespace
