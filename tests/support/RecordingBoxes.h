#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/MessageBoxes.h"

// Message boxes that only note what they would have shown; the save dialog notes what it was
// asked and answers `saveAnswer`.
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

  std::optional<std::string> AskSaveFileName(const SaveFileQuestion& question) override {
    saveQuestions.push_back(question);
    return saveAnswer;
  }

  std::vector<Shown> shown;
  std::function<void()> onMessage;
  std::vector<SaveFileQuestion> saveQuestions;
  std::optional<std::string> saveAnswer;
};

// The boxes that the test program's application object shows (set up by its main).
RecordingBoxes& Boxes();
