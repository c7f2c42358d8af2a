#include <gtest/gtest.h>

#include <vector>

#include "solver/geometric/IndexedHeap.h"
#include "tests/support/RandomTables.h"

namespace {

// Keys lowered at random, some items again and again, as a search lowers path costs: the
// items come out once each, least key first, with the tag given last, and a cleared heap starts
// afresh.
TEST(IndexedHeap, GivesEachItemOnceLeastKeyFirstWithItsLastTag) {
  constexpr size_t kItems = 300;
  std::vector<double> key(kItems, 1e9);
  IndexedHeap heap(kItems, key.data());
  TableRandom random(5);
  for (int round = 0; round < 2; ++round) {
    std::vector<int> lowered(kItems, 0);
    std::vector<uint32_t> tag(kItems, 0);
    for (int step = 0; step < 2000; ++step) {
      const auto item = static_cast<uint32_t>(random.Between(0, kItems - 1));
      const double lower = static_cast<double>(random.Between(0, 100000));
      if (lowered[item] && lower >= key[item]) continue;
      key[item] = lower;
      lowered[item] = 1;
      tag[item] = static_cast<uint32_t>(step);
      heap.Lower(item, tag[item]);
    }
    if (round == 0) {
      heap.Clear();
      continue;
    }
    std::vector<int> seen(kItems, 0);
    double last = -1;
    while (!heap.Empty()) {
      const auto [item, itemTag] = heap.PopLeast();
      EXPECT_TRUE(lowered[item]) << "item " << item;
      EXPECT_EQ(itemTag, tag[item]) << "item " << item;
      EXPECT_FALSE(seen[item]) << "item " << item << " twice";
      EXPECT_GE(key[item], last);
      seen[item] = 1;
      last = key[item];
    }
    EXPECT_EQ(seen, lowered);
  }
}

}  // namespace
