#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>

#include "platform/core/system/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define REDBLUE_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define REDBLUE_OWN_ALLOCATOR 1
#endif
#endif

namespace {

// glibc raises its threshold for mapping a block on its own to the size of each such block
// freed: without the call, the smaller block after the larger one would come from its pools.
TEST(GiveLargeBlocksBackWhenFreed, MapsABlockOfAFewMegabytesAfterALargerOneWasFreed) {
#if defined(__GLIBC__) && !defined(REDBLUE_OWN_ALLOCATOR)
  GiveLargeBlocksBackWhenFreed();
  void* volatile larger = std::malloc(size_t{16} << 20);
  std::free(larger);
  const size_t mappedBefore = mallinfo2().hblkhd;
  void* volatile block = std::malloc(size_t{2} << 20);
  const size_t mapped = mallinfo2().hblkhd;
  std::free(block);
  EXPECT_GE(mapped - mappedBefore, size_t{2} << 20);
#else
  GTEST_SKIP() << "the allocator is not glibc's";
#endif
}

}  // namespace
