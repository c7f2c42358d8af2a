#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "solver/FindBestWay.h"
#include "solver/reference/ReferenceSearch.h"
#include "tests/support/RandomTables.h"
#include "tests/support/TieTables.h"

namespace {

// Several seeded tables per size, taken in turn, so that one lucky table does not decide.
// bench/compare_scipy.py makes the same tables (seed = 1000 * N + k).
constexpr uint64_t kTablesPerSize = 8;

std::vector<PointTable> TablesOfSize(size_t n) {
  std::vector<PointTable> tables;
  for (uint64_t k = 0; k < kTablesPerSize; ++k) tables.push_back(RandomPairs(1000 * n + k, n));
  return tables;
}

void BM_FindBestWay(benchmark::State& state) {
  const auto tables = TablesOfSize(static_cast<size_t>(state.range(0)));
  size_t next = 0;
  for (auto _ : state) {
    const PointTable& table = tables[next++ % tables.size()];
    benchmark::DoNotOptimize(FindBestWay(table.red, table.blue));
  }
}
BENCHMARK(BM_FindBestWay)
    ->Arg(3)
    ->Arg(8)
    ->Arg(10)
    ->Arg(11)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);

void BM_ReferenceEnumeration(benchmark::State& state) {
  const auto tables = TablesOfSize(static_cast<size_t>(state.range(0)));
  size_t next = 0;
  for (auto _ : state) {
    const PointTable& table = tables[next++ % tables.size()];
    benchmark::DoNotOptimize(FindBestWayByEnumeration(table.red, table.blue));
  }
}
BENCHMARK(BM_ReferenceEnumeration)->Arg(8)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);

// Every red point at the origin and every blue point on the circle of radius 65 (a lattice
// circle with many points): every way has exactly the same total.
void BM_FindBestWayEqualTotals(benchmark::State& state) {
  const std::vector<TPoint> circle{{65, 0},  {0, 65},  {-65, 0}, {0, -65}, {16, 63}, {63, 16},
                                   {25, 60}, {60, 25}, {33, 56}, {56, 33}, {39, 52}, {52, 39}};
  const size_t n = static_cast<size_t>(state.range(0));
  const std::vector<TPoint> red(n, TPoint{0, 0});
  const std::vector<TPoint> blue(circle.begin(), circle.begin() + static_cast<long>(n));
  for (auto _ : state) benchmark::DoNotOptimize(FindBestWay(red, blue));
}
BENCHMARK(BM_FindBestWayEqualTotals)->Arg(10)->Unit(benchmark::kMicrosecond);

// Every red point at the origin, blue points at different distances: every way adds the same
// distances in another order, so the totals differ only by rounding.
void BM_FindBestWayNearlyEqualTotals(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  PointTable table = RandomPairs(77, n);
  std::fill(table.red.begin(), table.red.end(), TPoint{0, 0});
  for (auto _ : state) benchmark::DoNotOptimize(FindBestWay(table.red, table.blue));
}
BENCHMARK(BM_FindBestWayNearlyEqualTotals)->Arg(10)->Unit(benchmark::kMillisecond);

// The tie shapes and the long lines at the window's size, seeds 1 to 8 taken in turn, as
// make_table writes them (so bench/compare_scipy.py --shapes gives scipy the same tables).
void BM_FindBestWayOnShape(benchmark::State& state, const std::string& shape) {
  const auto n = static_cast<size_t>(state.range(0));
  std::vector<PointTable> tables;
  for (uint64_t seed = 1; seed <= kTablesPerSize; ++seed) {
    tables.push_back(IsLineShape(shape) ? LineShape(shape, seed, n) : TieShape(shape, seed, n));
  }
  size_t next = 0;
  for (auto _ : state) {
    const PointTable& table = tables[next++ % tables.size()];
    benchmark::DoNotOptimize(FindBestWay(table.red, table.blue));
  }
}
BENCHMARK_CAPTURE(BM_FindBestWayOnShape, equal, "equal")->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBestWayOnShape, redspot, "redspot")
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBestWayOnShape, bluespot, "bluespot")
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBestWayOnShape, corners, "corners")
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBestWayOnShape, line, "line")->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBestWayOnShape, lattice, "lattice")
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBestWayOnShape, repeated, "repeated")
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBestWayOnShape, tinyrange, "tinyrange")
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBestWayOnShape, wideline, "wideline")
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBestWayOnShape, diagonal, "diagonal")
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindBestWayOnShape, slopeline, "slopeline")
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
