#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "solver/parallel/WorkerPool.h"

namespace {

struct PoolCase {
  size_t threads, count, grain;
};

class WorkerPoolRuns : public testing::TestWithParam<PoolCase> {};

// Every index once, whatever the threads, the grain and a last chunk shorter than the rest; and
// the pool goes on to the next loop as often as it is given one.
TEST_P(WorkerPoolRuns, EveryIndexOnceInEachLoop) {
  const PoolCase& c = GetParam();
  WorkerPool pool(c.threads);
  EXPECT_GE(pool.Threads(), 1u);
  for (int loop = 0; loop < 50; ++loop) {
    std::vector<std::atomic<int>> seen(c.count);
    pool.ForEachChunk(c.count, c.grain, [&](size_t begin, size_t end) {
      ASSERT_LE(end - begin, std::max<size_t>(c.grain, 1));
      for (size_t k = begin; k < end; ++k) ++seen[k];
    });
    for (size_t k = 0; k < c.count; ++k) ASSERT_EQ(seen[k].load(), 1) << k << ", loop " << loop;
  }
}

INSTANTIATE_TEST_SUITE_P(Pools, WorkerPoolRuns,
                         testing::Values(PoolCase{1, 1000, 7}, PoolCase{0, 10, 3},
                                         PoolCase{4, 0, 8}, PoolCase{4, 5, 8},
                                         PoolCase{4, 1001, 10}, PoolCase{8, 100, 1},
                                         PoolCase{3, 64, 0}));

TEST(WorkerPool, ThrowsAChunksFailureOnceTheLoopHasStopped) {
  WorkerPool pool(4);
  std::atomic<int> running = 0;
  EXPECT_THROW(pool.ForEachChunk(1000, 1,
                                 [&](size_t begin, size_t) {
                                   ++running;
                                   if (begin == 500) throw std::runtime_error("chunk 500");
                                   --running;
                                 }),
               std::runtime_error);
  EXPECT_EQ(running.load(), 1);  // no chunk was still running when it returned
  std::atomic<size_t> done = 0;
  pool.ForEachChunk(100, 10, [&](size_t begin, size_t end) { done += end - begin; });
  EXPECT_EQ(done.load(), 100u);
}

}  // namespace
