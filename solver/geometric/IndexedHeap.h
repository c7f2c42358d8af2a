#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A 4-ary min-heap of items 0 .. n-1 keyed by an outside array, each item in it at most once,
// so that lowering an item's key moves it instead of adding a second entry (a search over
// many edges lowers the same column's path cost again and again). Four children a node keep
// the heap shallow and each sift's reads within a cache line or two.
class IndexedHeap {
 public:
  IndexedHeap(size_t n, const double* key) : key_(key), position_(n, kAbsent) {}

  bool Empty() const { return items_.empty(); }
  // The item PopLeast would give; the heap must not be empty.
  uint32_t Least() const { return items_.front(); }

  // Adds the item, or moves it up after its key came down.
  void Lower(uint32_t item) {
    if (position_[item] == kAbsent) {
      position_[item] = static_cast<uint32_t>(items_.size());
      items_.push_back(item);
    }
    SiftUp(position_[item]);
  }

  uint32_t PopLeast() {
    const uint32_t least = items_.front();
    position_[least] = kAbsent;
    const uint32_t last = items_.back();
    items_.pop_back();
    if (!items_.empty()) {
      items_[0] = last;
      position_[last] = 0;
      SiftDown(0);
    }
    return least;
  }

  void Clear() {
    for (uint32_t item : items_) position_[item] = kAbsent;
    items_.clear();
  }

 private:
  static constexpr uint32_t kAbsent = UINT32_MAX;

  void Place(uint32_t item, uint32_t at) {
    items_[at] = item;
    position_[item] = at;
  }

  void SiftUp(uint32_t at) {
    const uint32_t item = items_[at];
    const double key = key_[item];
    while (at > 0) {
      const uint32_t parent = (at - 1) / 4;
      if (!(key < key_[items_[parent]])) break;
      Place(items_[parent], at);
      at = parent;
    }
    Place(item, at);
  }

  void SiftDown(uint32_t at) {
    const uint32_t item = items_[at];
    const double key = key_[item];
    const size_t size = items_.size();
    for (;;) {
      const size_t first = size_t{at} * 4 + 1;
      if (first >= size) break;
      size_t best = first;
      const size_t end = first + 4 < size ? first + 4 : size;
      for (size_t child = first + 1; child < end; ++child) {
        if (key_[items_[child]] < key_[items_[best]]) best = child;
      }
      if (!(key_[items_[best]] < key)) break;
      Place(items_[best], at);
      at = static_cast<uint32_t>(best);
    }
    Place(item, at);
  }

  const double* key_;
  std::vector<uint32_t> items_;
  std::vector<uint32_t> position_;
};
