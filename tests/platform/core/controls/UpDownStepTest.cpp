/*
 * Checks the stepping and clamping of a bounded 16-bit position. A step yields the new position,
 * or nullopt when the position would stay the same, so a caller can tell a change from none.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/controls/UpDownStep.h"

namespace {

struct StepCase {
  const char* name;
  UpDownRange range;
  int16_t position;
  bool up;
  std::optional<int16_t> next;
};

TEST(StepPosition, StepsWithinTheLimitsAndReportsNoChangeAtThem) {
  // The values are the lower limit, the upper limit, the step and whether to wrap. With a step of
  // 3, 9 goes to 12 and is cut to 10; from 10 the cut leaves 10, hence nullopt.
  const UpDownRange n{1, 100, 1, false};
  const UpDownRange wrapping{1, 10, 1, true};
  const UpDownRange byThree{1, 10, 3, false};
  const StepCase cases[] = {
      {"up one", n, 3, true, 4},
      {"down one", n, 3, false, 2},
      {"up at the upper limit: nothing", n, 100, true, std::nullopt},
      {"down at the lower limit: nothing", n, 1, false, std::nullopt},
      {"up to the limit", n, 99, true, 100},
      {"wrapped past the upper limit", wrapping, 10, true, 1},
      {"wrapped past the lower limit", wrapping, 1, false, 10},
      {"a large step stops at the limit", byThree, 9, true, 10},
      {"and changes nothing there", byThree, 10, true, std::nullopt},
  };
  for (const StepCase& c : cases)
    EXPECT_EQ(StepPosition(c.position, c.up, c.range), c.next) << c.name;
}

TEST(ClampPosition, KeepsThePositionBetweenTheLimits) {
  const UpDownRange n{1, 100, 1, false};
  EXPECT_EQ(ClampPosition(0, n), 1);
  EXPECT_EQ(ClampPosition(50, n), 50);
  EXPECT_EQ(ClampPosition(300, n), 100);
}

}  // namespace
