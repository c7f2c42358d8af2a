#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A 4-ary min-heap of items 0 .. n-1 keyed by an outside array, each item in it at most once,
// so that lowering an item's key moves it instead of adding a second entry (a search over
// many edges lowers the same column's path cost again and again). Four children a node keep
// the heap shallow and each sift's reads within a cache line or two. Each item carries a tag,
// the last one given with it (a search's column, the row it was reached from), so that the
// caller needs no array of its own for what only the items in the heap need.
class IndexedHeap {
 public:
  struct Entry {
    uint32_t item;
    uint32_t tag;
  };

  IndexedHeap(size_t n, const double* key) : key_(key), position_(n, kAbsent) {}

  bool Empty() const { return items_.empty(); }
  // The item PopLeast would give; the heap must not be empty.
  uint32_t Least() const { return items_.front(); }

  // Adds the item, or moves it up after its key came down; either way its tag becomes `tag`.
  void Lower(uint32_t item, uint32_t tag) {
    uint32_t at = position_[item];
    if (at == kAbsent) {
      at = static_cast<uint32_t>(items_.size());
      items_.push_back(item);
      tags_.push_back(tag);
    }
    SiftUp(item, tag, at);
  }

  Entry PopLeast() {
    const Entry least{items_.front(), tags_.front()};
    position_[least.item] = kAbsent;
    const uint32_t last = items_.back(), lastTag = tags_.back();
    items_.pop_back();
    tags_.pop_back();
    if (!items_.empty()) SiftDown(last, lastTag, 0);
    return least;
  }

  void Clear() {
    for (uint32_t item : items_) position_[item] = kAbsent;
    items_.clear();
    tags_.clear();
  }

 private:
  static constexpr uint32_t kAbsent = UINT32_MAX;

  void Place(uint32_t item, uint32_t tag, uint32_t at) {
    items_[at] = item;
    tags_[at] = tag;
    position_[item] = at;
  }

  void SiftUp(uint32_t item, uint32_t tag, uint32_t at) {
    const double key = key_[item];
    while (at > 0) {
      const uint32_t parent = (at - 1) / 4;
      if (!(key < key_[items_[parent]])) break;
      Place(items_[parent], tags_[parent], at);
      at = parent;
    }
    Place(item, tag, at);
  }

  void SiftDown(uint32_t item, uint32_t tag, uint32_t at) {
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
      Place(items_[best], tags_[best], at);
      at = static_cast<uint32_t>(best);
    }
    Place(item, tag, at);
  }

  const double* key_;
  std::vector<uint32_t> items_;
  std::vector<uint32_t> tags_;  // of items_[k]
  std::vector<uint32_t> position_;
};
