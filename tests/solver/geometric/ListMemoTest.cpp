#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "solver/geometric/ListMemo.h"
#include "tests/support/RandomTables.h"

namespace {

// A key's list: its own length and indices, so a list given back under another key shows.
std::vector<uint32_t> ListOf(size_t key) {
  std::vector<uint32_t> list(key % 7);
  for (size_t k = 0; k < list.size(); ++k) list[k] = static_cast<uint32_t>(key * 10 + k);
  return list;
}

// Keys asked for at random, far more lists than a generation holds, most asks for a few keys:
// each list comes back as made, the few are made once, and the others let go and made again.
TEST(ListMemo, GivesEachKeysListAndKeepsTheOnesInUse) {
  constexpr size_t kKeys = 200, kHotKeys = 5, kMost = 60;
  ListMemo memo(kKeys, kMost);
  TableRandom random(3);
  std::vector<int> made(kKeys, 0);
  int makes = 0;
  for (int step = 0; step < 5000; ++step) {
    const auto key = static_cast<size_t>(random.Between(0, 9) < 8 ? random.Between(0, kHotKeys - 1)
                                                                  : random.Between(0, kKeys - 1));
    const std::span<const uint32_t> list = memo.Get(key, [&](std::vector<uint32_t>& out) {
      EXPECT_TRUE(out.empty());
      out = ListOf(key);
      ++made[key];
      ++makes;
    });
    EXPECT_EQ(std::vector<uint32_t>(list.begin(), list.end()), ListOf(key)) << "key " << key;
  }
  for (size_t key = 0; key < kHotKeys; ++key) EXPECT_EQ(made[key], 1) << "key " << key;
  EXPECT_GT(makes, static_cast<int>(kKeys));
}

// A list asked for again while the newer generation fills comes over to it, so it outlives a
// change of generations; one not asked for again is let go at the second.
TEST(ListMemo, KeepsTheListsInUseAcrossGenerations) {
  ListMemo memo(10, 8);  // a generation holds two lists of three
  int makes = 0;
  const auto get = [&](size_t key) {
    memo.Get(key, [&](std::vector<uint32_t>& out) {
      out.assign(3, static_cast<uint32_t>(key));
      ++makes;
    });
  };
  for (size_t key : {1, 2, 3, 1, 4, 5, 1}) get(key);  // 1 comes over at each change
  EXPECT_EQ(makes, 5);
  get(2);
  EXPECT_EQ(makes, 6);
}

// A list that no longer does (here: one shorter than asked for) is made again, in the newer
// generation or over one held in the older, and the new one is given from then on.
TEST(ListMemo, MakesAgainAListThatNoLongerDoes) {
  ListMemo memo(10, 12);
  int makes = 0;
  const auto get = [&](size_t key, uint32_t length) {
    const std::span<const uint32_t> list = memo.Get(
        key,
        [&](std::vector<uint32_t>& out) {
          out.assign(length, static_cast<uint32_t>(key));
          ++makes;
        },
        [&](std::span<const uint32_t> held) { return held.size() >= length; });
    EXPECT_GE(list.size(), length);
    return list.size();
  };
  EXPECT_EQ(get(1, 2), 2u);
  EXPECT_EQ(get(1, 1), 2u);
  EXPECT_EQ(get(1, 3), 3u);  // made again within the newer generation
  EXPECT_EQ(makes, 2);
  get(2, 4);
  get(3, 4);                 // the generation with 1 in it becomes the older
  EXPECT_EQ(get(1, 2), 3u);  // comes over
  EXPECT_EQ(makes, 4);
  get(4, 4);
  get(5, 4);
  EXPECT_EQ(get(1, 5), 5u);  // made again over the older one's
  EXPECT_EQ(makes, 7);
  EXPECT_EQ(get(1, 4), 5u);
  EXPECT_EQ(makes, 7);
}

}  // namespace
