#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The imbalance of red over blue points in each gap between neighbouring places on the line
// (gap k lies between places k and k + 1), as a tree: a range of gaps changes by one when a
// pair is taken across it, and a row's reach ends at the first gap, outwards from its place,
// where the imbalance no longer points that way.
class GapImbalance {
 public:
  explicit GapImbalance(const std::vector<int64_t>& imbalance);

  // Adds `delta` to gaps first..last (first <= last < the number of gaps).
  void Add(size_t first, size_t last, int64_t delta);

  // The first gap from `first` on whose imbalance is at most 0; the number of gaps if none.
  size_t FirstNotAbove(size_t first) const;

  // The last gap up to `last` whose imbalance is at least 0, plus one; 0 if none.
  size_t AfterLastNotBelow(size_t last) const;

 private:
  struct Node {
    int64_t least = 0, most = 0, pending = 0;
  };

  void Build(size_t node, size_t low, size_t high, const std::vector<int64_t>& imbalance);
  void Add(size_t node, size_t low, size_t high, size_t first, size_t last, int64_t delta);
  size_t FirstNotAbove(size_t node, size_t low, size_t high, size_t first, int64_t carried) const;
  size_t LastNotBelow(size_t node, size_t low, size_t high, size_t last, int64_t carried) const;

  size_t gaps_;
  std::vector<Node> nodes_;
};
