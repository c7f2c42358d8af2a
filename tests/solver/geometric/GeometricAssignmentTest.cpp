#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "solver/arithmetic/Distance.h"
#include "solver/dense/Assignment.h"
#include "solver/dense/LexFirstOptimalWay.h"
#include "solver/geometric/GeometricAssignment.h"
#include "solver/ties/TieBudget.h"
#include "tests/support/GeometricLayouts.h"

namespace {

class GeometricAssignmentOn : public testing::TestWithParam<Layout> {};

// The way is a permutation whose total is the dense path's least total (within the tie
// tolerance: equal totals may be reached by other ways), and the potentials bound every
// pair, the ones never priced included; with the default levels and with levels down to 16
// points, so that even small tables go through several.
TEST_P(GeometricAssignmentOn, GivesALeastWayWithPotentialsFeasibleForEveryPair) {
  const PointTable& table = GetParam().table;
  const size_t n = table.red.size();
  const TLenMatr lenMatr = BuildLenMatr(table.red, table.blue);
  const double dense = WayLength(SolveAssignment(lenMatr).way, lenMatr);
  for (size_t coarsest : {512, 16}) {
    SCOPED_TRACE(testing::Message() << "levels down to " << coarsest << " points");
    GeometricOptions options;
    options.coarsest = coarsest;
    const GeometricAssignment sparse =
        SolveGeometricAssignment(table.red, table.blue, options).value();
    TWayArr sorted = sparse.way;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < n; ++i) ASSERT_EQ(sorted[i], static_cast<int32_t>(i));
    EXPECT_NEAR(WayLength(sparse.way, lenMatr), dense, TieTolerance(n, dense).ToDouble());

    double worst = 0.0;
    for (size_t i = 0; i < n; ++i) {
      for (size_t j = 0; j < n; ++j) {
        const double reduced = lenMatr[i][j] - sparse.rowPotential[i] - sparse.columnPotential[j];
        const double scale = lenMatr[i][j] + std::fabs(sparse.rowPotential[i]) +
                             std::fabs(sparse.columnPotential[j]);
        worst = std::min(worst, reduced / scale);
      }
    }
    // The double-precision search's rounding, over up to N updates of each potential.
    EXPECT_GE(worst, -static_cast<double>(n + 1) * 0x1p-52) << "a pair undercuts the potentials";
    if (GetParam().balanced) {
      EXPECT_LT(sparse.edges, 32 * n + 1000) << "sparse: a few dozen pairs a point";
    }
    // Only pairs that undercut the potentials by more than rounding join the search, so where
    // pairs tie (shared places) or one colour is in surplus nearby it stays sparse too: about
    // the candidates, up to 24 a point among those nearly as good under the potentials.
    EXPECT_LT(sparse.edges, 56 * n + 1000) << "pairs that only tie joined the search";
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, GeometricAssignmentOn, testing::ValuesIn(GeometricTestLayouts()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
