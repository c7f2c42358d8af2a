#pragma once

#include <cstdint>
#include <optional>

// The settings that decide where an up-down control's arrows take its Position.
struct UpDownRange {
  int16_t min = 0;
  int16_t max = 100;
  int increment = 1;
  bool wrap = false;  // past a limit, on to the other one instead of stopping there
};

// Position kept between Min and Max.
int16_t ClampPosition(int position, const UpDownRange& range);

// Where one step of the upper (`up`) or lower arrow takes `position`: Increment further,
// stopped at the limit or wrapped; nothing when the step changes nothing, as at a limit
// without Wrap, so that no event follows.
std::optional<int16_t> StepPosition(int16_t position, bool up, const UpDownRange& range);
