/*
 * Moves a position by one increment, stopping or wrapping at the limits.
 */
#include "platform/core/controls/UpDownStep.h"

#include <algorithm>

int16_t ClampPosition(int position, const UpDownRange& range) {
  return static_cast<int16_t>(std::clamp<int>(position, range.min, std::max(range.min, range.max)));
}

std::optional<int16_t> StepPosition(int16_t position, bool up, const UpDownRange& range) {
  int next = position + (up ? range.increment : -range.increment);
  // The sum is an int, so passing 32767 is noticed; wrapping drops the excess: 95 + 10 in 0..100
  // gives 0.
  if (next > range.max) next = range.wrap ? range.min : range.max;
  if (next < range.min) next = range.wrap ? range.max : range.min;
  if (next == position) return std::nullopt;
  return static_cast<int16_t>(next);
}
