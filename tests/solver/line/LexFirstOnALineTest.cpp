#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>

#include "solver/FindBestWay.h"
#include "solver/arithmetic/Distance.h"
#include "solver/line/LexFirstOnALine.h"
#include "tests/support/SolverRuns.h"
#include "tests/support/TieTables.h"

namespace {

struct LineCase {
  const char* name;
  TPoint origin;
  int32_t dx, dy;
  int32_t span;  // each point at a whole step from -span to span
};

PointTable PairsOnALine(const LineCase& line, uint64_t seed, size_t n) {
  return PairsOnALine(seed, n, line.origin, line.dx, line.dy, line.span);
}

class LinesOfEveryDirection : public testing::TestWithParam<LineCase> {};

// From a handful of places shared by hundreds of points (where nearly every way ties) to
// places nearly all apart, the way is the matrix path's, which measures every pair.
TEST_P(LinesOfEveryDirection, GiveTheMatrixPathsWay) {
  const LineCase& line = GetParam();
  for (size_t n : {11, 60, 250}) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      const PointTable pairs = PairsOnALine(line, seed * 1000 + n, n);
      EXPECT_EQ(LexFirstWayOnALine(pairs.red, pairs.blue), LexFirst(pairs))
          << "N = " << n << ", seed " << seed;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LinesOfEveryDirection,
    testing::Values(LineCase{"FewPlacesAcross", {0, 0}, 1, 0, 3},
                    LineCase{"FewPlacesUpright", {5, -7}, 0, 1, 4},
                    LineCase{"ManyPlacesAcross", {0, 3}, 1, 0, 100000},
                    LineCase{"Diagonal", {-40, 40}, 1, 1, 30},
                    LineCase{"DownwardSteps", {10, 20}, 2, -3, 50},
                    LineCase{"SteepSteps", {0, 0}, 1, 7, 200},
                    LineCase{"FarFromTheOrigin", {2000000000, -2000000000}, -3, 5, 1000}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(LexFirstWayOnALine, LeavesOtherTablesToTheOtherMethods) {
  const LineCase across{"Across", {0, 0}, 1, 0, 50};
  PointTable offTheLine = PairsOnALine(across, 7, 40);
  offTheLine.blue.back().Y = 1;
  EXPECT_EQ(LexFirstWayOnALine(offTheLine.red, offTheLine.blue), std::nullopt);

  // Every way here is within a few steps of the least, and the tolerance (about N^2 * 2^-52
  // of a total of N * 2^32 steps) spans many steps: which ways tie is the other methods' to say.
  PointTable wide;
  for (int32_t i = 0; i < 1000; ++i) {
    wide.red.push_back({-2000000000 + i % 7, 0});
    wide.blue.push_back({2000000000 - i % 5, 0});
  }
  EXPECT_EQ(LexFirstWayOnALine(wide.red, wide.blue), std::nullopt);
}

// A line of distinct places at 20,000 pairs is answered, with the least total: the one of the
// points of each colour paired in their order along the line.
TEST(LexFirstWayOnALine, AnswersLongLinesWithTheLeastTotal) {
  const LineCase line{"Long", {0, 0}, 1, 2, 1000000};
  const PointTable pairs = PairsOnALine(line, 11, 20000);
  const std::optional<TWayArr> way = FindBestWay(pairs.red, pairs.blue);
  ASSERT_TRUE(way.has_value());

  auto order = [](const std::vector<TPoint>& points) {
    std::vector<int32_t> indices(points.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::sort(indices.begin(), indices.end(),
              [&points](int32_t a, int32_t b) { return points[a].X < points[b].X; });
    return indices;
  };
  const std::vector<int32_t> redOrder = order(pairs.red), blueOrder = order(pairs.blue);
  TWayArr inOrder(pairs.red.size());
  for (size_t k = 0; k < redOrder.size(); ++k) inOrder[redOrder[k]] = blueOrder[k];
  const double least = WayLength(inOrder, pairs.red, pairs.blue);
  EXPECT_NEAR(WayLength(*way, pairs.red, pairs.blue), least, least * 1e-12);
}

}  // namespace
