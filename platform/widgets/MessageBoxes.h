#pragma once

#include <optional>
#include <string>
#include <vector>

// What a save dialog asks: its title, the kinds of file it offers (the first is the default,
// and its extension goes on a name typed without one) and the name it starts with.
struct SaveFileQuestion {
  struct Kind {
    std::string name;       // "PNG"
    std::string extension;  // "png"
  };
  std::string title;
  std::vector<Kind> kinds;
  std::string fileName;
};

// The modal boxes and dialogs that the program shows. Tests put their own in the application
// object's place, so that no test waits for a person.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // The error box: the error icon, one OK button.
  virtual void ShowError(const std::string& caption, const std::string& text) = 0;
  // The message dialog: no icon, one "OK" button that is both default and cancel.
  virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
  // The desktop's save dialog, which asks before it lets a file be replaced: the name chosen
  // (UTF-8), or nothing when it was cancelled.
  virtual std::optional<std::string> AskSaveFileName(const SaveFileQuestion& question) = 0;
};

// The boxes on the screen, modal, returning when the user closes them (the backend's).
class ScreenMessageBoxes : public MessageBoxes {
 public:
  void ShowError(const std::string& caption, const std::string& text) override;
  void ShowMessage(const std::string& caption, const std::string& text) override;
  std::optional<std::string> AskSaveFileName(const SaveFileQuestion& question) override;
};
