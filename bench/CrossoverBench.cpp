/*
 * Times the two solving paths end to end, so that the size where one overtakes the other can be
 * read off. Both benchmarks get their tables from the same helper before timing starts and take
 * them in turn. Sizes registers the same size and layout pairs for both, which makes their rows
 * comparable.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "solver/arithmetic/Distance.h"
#include "solver/dense/Assignment.h"
#include "solver/dense/LexFirstOptimalWay.h"
#include "solver/geometric/GeometricAssignment.h"
#include "solver/geometric/SparseLexFirst.h"
#include "tests/support/GeometricLayouts.h"

// Where FindBestWay hands over from the matrix to the geometric matching (kGeometricFrom):
// both paths on the same tables, uniform (range 0) and on circles (range 1), sizes around it.
namespace {

constexpr uint64_t kTablesPerSize = 4;

// Seeds depend only on n and k, so both benchmarks solve identical tables: n = 300 uses seeds
// 900000 to 900003.
std::vector<PointTable> Tables(const benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  std::vector<PointTable> tables;
  for (uint64_t k = 0; k < kTablesPerSize; ++k) {
    tables.push_back(state.range(1) == 0 ? RandomPairs(3000 * n + k, n, -100000, 100000)
                                         : Circles(3000 * n + k, n));
  }
  return tables;
}

void BM_MatrixWay(benchmark::State& state) {
  const auto tables = Tables(state);
  size_t next = 0;
  for (auto _ : state) {
    const PointTable& table = tables[next++ % tables.size()];
    // Building the matrix is timed too, as part of this path's cost.
    const TLenMatr lenMatr = BuildLenMatr(table.red, table.blue);
    benchmark::DoNotOptimize(LexFirstWayOverMatrix(lenMatr, SolveAssignment(lenMatr)));
  }
}

void BM_GeometricWay(benchmark::State& state) {
  const auto tables = Tables(state);
  size_t next = 0;
  for (auto _ : state) {
    const PointTable& table = tables[next++ % tables.size()];
    benchmark::DoNotOptimize(LexFirstWayOverSparsePairs(
        table.red, table.blue, *SolveGeometricAssignment(table.red, table.blue)));
  }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  // Args order matters: n becomes range(0), layout range(1).
  for (int64_t layout : {0, 1}) {
    for (int64_t n : {300, 500, 700, 1000, 1500}) benchmark->Args({n, layout});
  }
  benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_MatrixWay)->Apply(Sizes);
BENCHMARK(BM_GeometricWay)->Apply(Sizes);

}  // namespace
