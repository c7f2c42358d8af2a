#pragma once

#include <utility>
#include <vector>

#include "platform/win32/WindowsApi.h"

// Keys as the thread's keyboard state has them while it lives, so that a handler (or the
// dialog manager's Tab) that asks for Ctrl or Shift sees them held.
class HeldKeys {
 public:
  explicit HeldKeys(std::vector<int> keys) : keys_(std::move(keys)) { Set(0x80); }
  ~HeldKeys() { Set(0); }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;

 private:
  void Set(BYTE state) {
    BYTE keyboard[256] = {};
    ::GetKeyboardState(keyboard);
    for (const int key : keys_) keyboard[key] = state;
    ::SetKeyboardState(keyboard);
  }
  std::vector<int> keys_;
};
