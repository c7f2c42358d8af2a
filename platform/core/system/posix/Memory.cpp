#include "platform/core/system/Memory.h"

#include <cstdlib>  // which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Once it has freed a block mapped on its own, glibc maps only larger ones (up to 32 MB) and
// keeps the rest in its pools, one pool a thread: a solve's arrays of a few MB each, made and
// freed level after level on several threads, then stayed held to the end (docs/performance.md).
// A threshold set once stays where it is.
void GiveLargeBlocksBackWhenFreed() {
#if defined(__GLIBC__)
  constexpr int kMappedFrom = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}
