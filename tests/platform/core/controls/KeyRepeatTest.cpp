/*
 * Checks how a stream of key presses and releases is judged, telling a key held down from a key
 * struck again. PressVerdicts plays each stream into a fresh judge in event order and collects the
 * answers of Press; releases go in too but yield no answer. The judge carries state from one event
 * to the next, so the order of events matters as much as their times. The second test asks
 * WasRepeat later about presses already judged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/controls/KeyRepeat.h"

namespace {

constexpr unsigned kEnter = 36, kTab = 23;

struct KeyEvent {
  bool press;
  unsigned code;
  uint32_t time;
};

// The verdict on each press of a stream, in order.
std::vector<bool> PressVerdicts(const std::vector<KeyEvent>& events) {
  KeyRepeatJudge judge;
  std::vector<bool> verdicts;
  for (const KeyEvent& event : events) {
    if (event.press) {
      verdicts.push_back(judge.Press(event.code, event.time));
    } else {
      judge.Release(event.code, event.time);
    }
  }
  return verdicts;
}

// `repeats` has one entry for each press, not for each event: the held key has six events, three
// of them presses, so three verdicts.
struct StreamCase {
  const char* name;
  std::vector<KeyEvent> events;
  std::vector<bool> repeats;
};

TEST(KeyRepeatJudge, APressIsARepeatOnlyWhenItsReleaseCameAtTheSameTime) {
  const StreamCase cases[] = {
      {"a held key: a press, then release and press pairs of one time, then the release",
       {{true, kEnter, 1000},
        {false, kEnter, 1660},
        {true, kEnter, 1660},
        {false, kEnter, 1700},
        {true, kEnter, 1700},
        {false, kEnter, 1712}},
       {false, true, true}},
      {"two quick presses, a millisecond apart",
       {{true, kEnter, 1000}, {false, kEnter, 1040}, {true, kEnter, 1041}, {false, kEnter, 1080}},
       {false, false}},
      {"a press whose release went to another program",
       {{true, kEnter, 1000}, {true, kEnter, 5000}},
       {false, false}},
      {"another key's release at the same time",
       {{true, kTab, 1000}, {false, kTab, 1200}, {true, kEnter, 1200}},
       {false, false}},
      {"a key pressed between the release and the press of the same time",
       {{false, kEnter, 1200}, {true, kTab, 1200}, {true, kEnter, 1200}},
       {false, false}},
  };
  for (const StreamCase& c : cases) EXPECT_EQ(PressVerdicts(c.events), c.repeats) << c.name;
}

TEST(KeyRepeatJudge, RemembersTheLatestVerdictsForTheirDelivery) {
  KeyRepeatJudge judge;
  judge.Press(kEnter, 1000);
  // A hundred release and press pairs, 40 apart, run from 1660 to 5620; the checks below ask about
  // the newest press and about one 49 pairs older.
  for (uint32_t time = 1660; time < 1660 + 40 * 100; time += 40) {
    judge.Release(kEnter, time);
    judge.Press(kEnter, time);
  }
  EXPECT_FALSE(judge.WasRepeat(kEnter, 1000)) << "the first press";
  EXPECT_TRUE(judge.WasRepeat(kEnter, 1660 + 40 * 99)) << "the latest repeat";
  EXPECT_TRUE(judge.WasRepeat(kEnter, 1660 + 40 * 50));
  EXPECT_FALSE(judge.WasRepeat(kTab, 1660 + 40 * 99)) << "another key";
  EXPECT_FALSE(judge.WasRepeat(kEnter, 1661)) << "a time no press had";
}

}  // namespace
