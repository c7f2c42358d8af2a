#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A 4-ary min-heap of items 0 .. n-1 keyed by an outside array, each item in it at most once,
// so that lowering an item's key moves it instead of adding a second entry (a search over
// many edges lowers the same column's path cost again and again). Four children a node keep
// the heap shallow; each entry holds a copy of its key, so that a node's children are read
// from one cache line instead of from four places in the key array.
//
// Of equal keys, an item last lowered as `first` comes out before the others, and then the one
// lowered last: what comes out, and in what order, depends on the sequence of keys lowered
// alone, not on where earlier items happen to sit.
class IndexedHeap {
 public:
  IndexedHeap(size_t n, const double* key) : key_(key), position_(n, kAbsent) {}

  bool Empty() const { return entries_.empty(); }
  // The item PopLeast would give; the heap must not be empty.
  uint32_t Least() const { return entries_.front().item; }

  // Adds the item, or moves it up after its key came down.
  void Lower(uint32_t item, bool first = false) {
    uint32_t at = position_[item];
    if (at == kAbsent) {
      at = static_cast<uint32_t>(entries_.size());
      entries_.push_back({key_[item], item, 0});
    }
    SiftUp(at, {key_[item], item, ++clock_ | (first ? kFirst : 0)});
  }

  uint32_t PopLeast() {
    const uint32_t least = entries_.front().item;
    position_[least] = kAbsent;
    const Entry last = entries_.back();
    entries_.pop_back();
    if (!entries_.empty()) SiftDown(last);
    return least;
  }

  void Clear() {
    for (const Entry& entry : entries_) position_[entry.item] = kAbsent;
    entries_.clear();
    clock_ = 0;
  }

 private:
  static constexpr uint32_t kAbsent = UINT32_MAX;
  static constexpr uint32_t kFirst = uint32_t{1} << 31;

  struct Entry {
    double key;
    uint32_t item;
    uint32_t stamp;  // when it was last lowered (fewer than 2^31 times), and kFirst

    bool Before(const Entry& other) const {
      return key < other.key || (key == other.key && stamp > other.stamp);
    }
  };

  void Place(const Entry& entry, uint32_t at) {
    entries_[at] = entry;
    position_[entry.item] = at;
  }

  void SiftUp(uint32_t at, const Entry& entry) {
    while (at > 0) {
      const uint32_t parent = (at - 1) / 4;
      if (!entry.Before(entries_[parent])) break;
      Place(entries_[parent], at);
      at = parent;
    }
    Place(entry, at);
  }

  // Places `entry` at the root, then down to where it belongs.
  void SiftDown(const Entry& entry) {
    const size_t size = entries_.size();
    uint32_t at = 0;
    for (;;) {
      const size_t first = size_t{at} * 4 + 1;
      if (first >= size) break;
      size_t best = first;
      const size_t end = first + 4 < size ? first + 4 : size;
      for (size_t child = first + 1; child < end; ++child) {
        if (entries_[child].Before(entries_[best])) best = child;
      }
      if (!entries_[best].Before(entry)) break;
      Place(entries_[best], at);
      at = static_cast<uint32_t>(best);
    }
    Place(entry, at);
  }

  const double* key_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> position_;
  uint32_t clock_ = 0;
};
