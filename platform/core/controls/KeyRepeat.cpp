/*
 * Each press is compared with the event just before it, and presses judged repeats go into a fixed
 * ring that later lookups search.
 */
#include "platform/core/controls/KeyRepeat.h"

#include <algorithm>

void KeyRepeatJudge::Release(unsigned code, uint32_t time) {
  lastKind_ = Kind::kRelease;
  last_ = {code, time};
}

bool KeyRepeatJudge::Press(unsigned code, uint32_t time) {
  const Stamp press{code, time};
  const bool repeat = lastKind_ == Kind::kRelease && last_ == press;
  lastKind_ = Kind::kPress;
  last_ = press;
  // The ring overwrites its oldest entry: the 65th repeat lands in slot 0.
  if (repeat) repeats_[repeatCount_++ % repeats_.size()] = press;
  return repeat;
}

bool KeyRepeatJudge::WasRepeat(unsigned code, uint32_t time) const {
  const auto kept = repeats_.begin() + std::min(repeatCount_, repeats_.size());
  return std::find(repeats_.begin(), kept, Stamp{code, time}) != kept;
}
