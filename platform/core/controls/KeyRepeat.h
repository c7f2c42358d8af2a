#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Whether a key press is the keyboard's own repeat of a held key, judged from the display
// server's key events in the order it sent them, so that the verdict never depends on how soon
// the program reads them. A held key repeats as a release and a press stamped with the same
// server time; a fresh press always comes later than the release before it.
class KeyRepeatJudge {
 public:
  void Release(unsigned code, uint32_t time);
  // Judges the press and keeps the verdict for WasRepeat.
  bool Press(unsigned code, uint32_t time);
  // The verdict on one of the latest presses; a press never judged is not a repeat.
  bool WasRepeat(unsigned code, uint32_t time) const;

 private:
  struct Stamp {
    unsigned code = 0;
    uint32_t time = 0;
    bool operator==(const Stamp&) const = default;
  };
  enum class Kind { kNone, kPress, kRelease };
  Kind lastKind_ = Kind::kNone;
  Stamp last_;
  // The presses of the last moments that were repeats: far more than the events that can wait
  // between the server's press and the toolkit's delivery of it.
  std::array<Stamp, 64> repeats_{};
  size_t repeatCount_ = 0;
};
