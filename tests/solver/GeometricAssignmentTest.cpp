#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "solver/Assignment.h"
#include "solver/Distance.h"
#include "solver/GeometricAssignment.h"
#include "solver/LexFirstOptimalWay.h"
#include "tests/support/RandomTables.h"
#include "tests/support/TieTables.h"

namespace {

struct Layout {
  std::string name;
  PointTable table;
  bool balanced;  // no large-scale surplus of one colour
};

// Red in two clusters of 60 % and 40 %, blue in the same two of 40 % and 60 %: a fifth of
// the pairs must cross between clusters far apart, and no crossing pair is among any point's
// nearest.
PointTable ImbalancedClusters(uint64_t seed, size_t n) {
  TableRandom random(seed);
  PointTable table;
  for (size_t i = 0; i < n; ++i) {
    const bool redLeft = i < n * 6 / 10, blueLeft = i < n * 4 / 10;
    table.red.push_back(
        {(redLeft ? 0 : 100000) + random.Between(-500, 500), random.Between(-500, 500)});
    table.blue.push_back(
        {(blueLeft ? 0 : 100000) + random.Between(-500, 500), random.Between(-500, 500)});
  }
  return table;
}

// Points on concentric circles, red and blue on alternate ones.
PointTable Circles(uint64_t seed, size_t n) {
  TableRandom random(seed);
  PointTable table;
  for (size_t i = 0; i < n; ++i) {
    for (auto* points : {&table.red, &table.blue}) {
      const double radius = 1000.0 * static_cast<double>(1 + random.Between(0, 9)) +
                            (points == &table.red ? 0.0 : 500.0);
      const double angle =
          static_cast<double>(random.Between(0, 1 << 20)) * 6.283185307179586 / (1 << 20);
      points->push_back({static_cast<int32_t>(std::lround(radius * std::cos(angle))),
                         static_cast<int32_t>(std::lround(radius * std::sin(angle)))});
    }
  }
  return table;
}

std::vector<Layout> Layouts() {
  std::vector<Layout> layouts;
  for (size_t n : {11, 150, 1000}) {
    const std::string size = std::to_string(n);
    layouts.push_back({"Uniform" + size, RandomPairs(70 + n, n), true});
    layouts.push_back({"Wide" + size, RandomPairs(80 + n, n, -1000000, 1000000), true});
    layouts.push_back({"ImbalancedClusters" + size, ImbalancedClusters(90 + n, n), false});
    layouts.push_back({"Circles" + size, Circles(100 + n, n), true});
  }
  for (size_t n : {12, 400}) {
    for (TieKind kind : {TieKind::RepeatedPoints, TieKind::PythagoreanGrid, TieKind::AllPointsEqual,
                         TieKind::RedAtOneCentre}) {
      layouts.push_back({TieKindName(kind) + std::to_string(n), TiePairs(kind, 110 + n, n), false});
    }
  }
  return layouts;
}

class GeometricAssignmentOn : public testing::TestWithParam<Layout> {};

// The way is a permutation whose total is the dense path's least total (within the tie
// tolerance: equal totals may be reached by other ways), and the potentials bound every
// pair, the ones never priced included.
TEST_P(GeometricAssignmentOn, GivesALeastWayWithPotentialsFeasibleForEveryPair) {
  const PointTable& table = GetParam().table;
  const size_t n = table.red.size();
  const GeometricAssignment sparse = SolveGeometricAssignment(table.red, table.blue);
  TWayArr sorted = sparse.way;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < n; ++i) ASSERT_EQ(sorted[i], static_cast<int32_t>(i));

  const TLenMatr lenMatr = BuildLenMatr(table.red, table.blue);
  const double dense = WayLength(SolveAssignment(lenMatr).way, lenMatr);
  const double total = WayLength(sparse.way, lenMatr);
  EXPECT_NEAR(total, dense, TieTolerance(n, dense).ToDouble());

  double worst = 0.0;
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) {
      const double reduced = lenMatr[i][j] - sparse.rowPotential[i] - sparse.columnPotential[j];
      const double scale =
          lenMatr[i][j] + std::fabs(sparse.rowPotential[i]) + std::fabs(sparse.columnPotential[j]);
      worst = std::min(worst, reduced / scale);
    }
  }
  // The double-precision search's rounding, over up to N updates of each potential.
  EXPECT_GE(worst, -static_cast<double>(n + 1) * 0x1p-52) << "a pair undercuts the potentials";
  if (GetParam().balanced) {
    EXPECT_LT(sparse.edges, 32 * n + 1000) << "sparse: a few dozen pairs a point";
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, GeometricAssignmentOn, testing::ValuesIn(Layouts()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
