#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/MessageBoxes.h"

// Message boxes that only note what they would have shown.
class RecordingBoxes : public MessageBoxes {
 public:
  struct Shown {
    enum Kind { kError, kMessage } kind;
    std::string caption;
    std::string text;
  };

  void ShowError(const std::string& caption, const std::string& text) override {
    shown.push_back({Shown::kError, caption, text});
  }
  void ShowMessage(const std::string& caption, const std::string& text) override {
    shown.push_back({Shown::kMessage, caption, text});
    if (onMessage) onMessage();
  }

  std::vector<Shown> shown;
  std::function<void()> onMessage;
};

// The boxes that the test program's application object shows (set up by its main).
RecordingBoxes& Boxes();
