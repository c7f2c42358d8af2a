#pragma once

#include <cstdint>
#include <vector>

#include "geometry/PointTable.h"
#include "geometry/TPoint.h"

// Seeded point tables shared by the tests and the benchmarks. The generator is splitmix64, so
// that bench/compare_scipy.py can make the very same tables.
class TableRandom {
 public:
  explicit TableRandom(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // A value in low..high, both included.
  int32_t Between(int32_t low, int32_t high) {
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low + 1);
    return static_cast<int32_t>(low + static_cast<int64_t>(Next() % span));
  }

 private:
  uint64_t state_;
};

// n red points, then n blue points, each X then Y, uniform in low..high.
inline PointTable RandomPairs(uint64_t seed, size_t n, int32_t low = -200, int32_t high = 200) {
  TableRandom random(seed);
  PointTable pairs;
  for (auto* points : {&pairs.red, &pairs.blue}) {
    for (size_t i = 0; i < n; ++i) {
      const int32_t x = random.Between(low, high);
      const int32_t y = random.Between(low, high);
      points->push_back({x, y});
    }
  }
  return pairs;
}
