#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// Lists of indices made again and again for the same keys, kept for a while: in two
// generations, a list asked for again comes over from the older one, which is let go when the
// newer one is full, so that the lists in use stay. Each generation holds its lists one after
// another in one pool, cleared and not freed, so a memo's memory stays where it first grew
// whichever thread fills it.
class ListMemo {
 public:
  // Keys below `keys`; a generation full at `mostAGeneration` indices, counting one for each
  // list's length.
  ListMemo(size_t keys, size_t mostAGeneration) : keys_(keys), mostAGeneration_(mostAGeneration) {}

  struct AnyList {
    bool operator()(std::span<const uint32_t>) const { return true; }
  };

  // The key's list, made by `make(std::vector<uint32_t>& list)` (given it empty) if not held,
  // or if the list held does not do (`usable(list)` false: a list made for less than is asked
  // now), in which case the new one takes its place. The list stays valid until the next call.
  template <class Make, class Usable = AnyList>
  std::span<const uint32_t> Get(size_t key, Make make, Usable usable = {}) {
    const auto held = newer_.Find(key);
    if (held && usable(*held)) return *held;
    scratch_.clear();
    const auto old = held ? std::nullopt : older_.Find(key);
    if (old && usable(*old)) {
      scratch_.assign(old->begin(), old->end());
    } else {
      make(scratch_);
    }
    return Hold(key);
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  struct Generation {
    std::vector<uint32_t> pool;   // each list's length, then its indices
    std::vector<uint32_t> start;  // where each key's list is in the pool, or kNone
    std::vector<uint32_t> held;   // the keys held

    std::optional<std::span<const uint32_t>> Find(size_t key) const {
      if (start.empty() || start[key] == kNone) return std::nullopt;
      const uint32_t* list = pool.data() + start[key];
      return std::span<const uint32_t>(list + 1, *list);
    }
    void Clear() {
      for (const uint32_t key : held) start[key] = kNone;
      held.clear();
      pool.clear();
    }
  };

  std::span<const uint32_t> Hold(size_t key) {
    if (!newer_.pool.empty() && newer_.pool.size() + 1 + scratch_.size() > mostAGeneration_) {
      std::swap(newer_, older_);
      newer_.Clear();
    }
    if (newer_.start.empty()) {
      newer_.start.assign(keys_, kNone);
      newer_.pool.reserve(mostAGeneration_);
    }
    newer_.start[key] = static_cast<uint32_t>(newer_.pool.size());
    newer_.held.push_back(static_cast<uint32_t>(key));
    newer_.pool.push_back(static_cast<uint32_t>(scratch_.size()));
    newer_.pool.insert(newer_.pool.end(), scratch_.begin(), scratch_.end());
    return *newer_.Find(key);
  }

  size_t keys_, mostAGeneration_;
  Generation newer_, older_;
  std::vector<uint32_t> scratch_;
};
