#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "solver/geometric/IndexedHeap.h"
#include "tests/support/RandomTables.h"

namespace {

// Keys lowered at random, some items again and again and some as `first`, as a search lowers
// path costs: the items come out once each, least key first; of equal keys, those last lowered
// as first before the others, and then the one lowered last first. A cleared heap starts
// afresh.
TEST(IndexedHeap, GivesEachItemOnceLeastKeyFirstThenFirstThenLastLowered) {
  constexpr size_t kItems = 300;
  std::vector<double> key(kItems, 1e9);
  IndexedHeap heap(kItems, key.data());
  TableRandom random(5);
  for (int round = 0; round < 2; ++round) {
    std::vector<int> lowered(kItems, 0), loweredAt(kItems, 0), first(kItems, 0);
    for (int step = 0; step < 2000; ++step) {
      const auto item = static_cast<uint32_t>(random.Between(0, kItems - 1));
      const double lower = static_cast<double>(random.Between(0, 200));
      if (lowered[item] && lower >= key[item]) continue;
      key[item] = lower;
      lowered[item] = 1;
      loweredAt[item] = step;
      first[item] = random.Between(0, 3) == 0;
      heap.Lower(item, first[item] != 0);
    }
    if (round == 0) {
      heap.Clear();
      continue;
    }
    std::vector<int> seen(kItems, 0);
    // The order the items must come out in: key, then first, then lowered last.
    const auto order = [&](uint32_t item) {
      return std::make_tuple(key[item], -first[item], -loweredAt[item]);
    };
    bool any = false;
    uint32_t last = 0;
    while (!heap.Empty()) {
      const uint32_t item = heap.PopLeast();
      EXPECT_TRUE(lowered[item]) << "item " << item;
      EXPECT_FALSE(seen[item]) << "item " << item << " twice";
      if (any) {
        EXPECT_LT(order(last), order(item)) << "item " << item << " after " << last;
      }
      seen[item] = 1;
      any = true;
      last = item;
    }
    EXPECT_EQ(seen, lowered);
  }
}

}  // namespace
