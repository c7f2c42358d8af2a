#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "solver/FindBestWay.h"
#include "solver/parallel/WorkerPool.h"
#include "tests/support/GeometricLayouts.h"

// Every allocation of this test program goes through here, so that the test can see the most
// memory that was ever held at once, count the allocations, and have the n-th one fail.
namespace {

std::atomic<size_t> held{0}, peak{0};
std::atomic<size_t> allocations{0};
std::atomic<size_t> failingAllocation{0};  // the count at which one fails; 0 for none
constexpr size_t kHeader = alignof(std::max_align_t);

void* Allocate(size_t size) {
  if (++allocations == failingAllocation) throw std::bad_alloc();
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (!block) throw std::bad_alloc();
  *reinterpret_cast<size_t*>(block) = size;
  const size_t now = held += size;
  size_t before = peak.load();
  while (now > before && !peak.compare_exchange_weak(before, now)) {
  }
  return block + kHeader;
}

void Release(void* pointer) {
  if (!pointer) return;
  auto* block = static_cast<unsigned char*>(pointer) - kHeader;
  held -= *reinterpret_cast<size_t*>(block);
  std::free(block);
}

}  // namespace

void* operator new(size_t size) {
  return Allocate(size);
}
void* operator new[](size_t size) {
  return Allocate(size);
}
void operator delete(void* pointer) noexcept {
  Release(pointer);
}
void operator delete[](void* pointer) noexcept {
  Release(pointer);
}
void operator delete(void* pointer, size_t) noexcept {
  Release(pointer);
}
void operator delete[](void* pointer, size_t) noexcept {
  Release(pointer);
}

namespace {

// The geometric path holds memory in proportion to N: at N = 3,000 a distance matrix alone
// would be 72 MB; the whole solve stays under 8 KB a point (24 MB) on every layout, the
// clustered one with its many candidate pairs included.
TEST(GeometricMemory, HoldsNoMatrixOfAllPairs) {
  constexpr size_t n = 3000;
  const struct {
    const char* name;
    PointTable table;
  } layouts[] = {{"wide", RandomPairs(1, n, -1000000, 1000000)},
                 {"circles", Circles(2, n)},
                 {"clusters", SeparatedClusters(3, n)}};
  for (const auto& layout : layouts) {
    const size_t before = held.load();
    peak = before;
    const TWayArr way = FindBestWay(layout.table.red, layout.table.blue).value();
    EXPECT_EQ(way.size(), n);
    EXPECT_LT(peak.load() - before, n * 8192) << layout.name;
  }
}

// A table the matrix could also solve: an allocation that fails anywhere in the geometric
// path, the first, one in the middle or the last, is the caller's "Out of memory", not a
// reason to solve it another way.
TEST(GeometricMemory, AFailedAllocationReachesTheCaller) {
  const PointTable table = RandomPairs(4, 1000, -1000, 1000);
  const size_t before = allocations.load();
  ASSERT_TRUE(FindBestWay(table.red, table.blue));
  const size_t count = allocations.load() - before;
  for (size_t failing : {size_t{1}, count / 2, count}) {
    failingAllocation = allocations.load() + failing;
    EXPECT_THROW(FindBestWay(table.red, table.blue), std::bad_alloc) << "allocation " << failing;
    failingAllocation = 0;
  }
}

// An allocation that fails while the threads start (the first thread's, or a later one's once
// others run) is the caller's too, with no thread left running.
TEST(GeometricMemory, AFailedAllocationWhileThreadsStartReachesTheCaller) {
  for (size_t failing = 1; failing <= 8; ++failing) {
    failingAllocation = allocations.load() + failing;
    EXPECT_THROW(WorkerPool(8), std::bad_alloc) << "allocation " << failing;
    failingAllocation = 0;
  }
  SolveOptions threaded;
  threaded.threads = 8;
  const PointTable table = RandomPairs(5, 1000, -1000, 1000);
  failingAllocation = allocations.load() + 3;
  EXPECT_THROW(FindBestWay(table.red, table.blue, threaded), std::bad_alloc);
  failingAllocation = 0;
}

}  // namespace
