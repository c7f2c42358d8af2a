#pragma once

#include <string>

// The two modal boxes that the program shows. Tests put their own in the application object's
// place, so that no test waits for a person.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // The error box: the error icon, one OK button.
  virtual void ShowError(const std::string& caption, const std::string& text) = 0;
  // The message dialog: no icon, one "OK" button that is both default and cancel.
  virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
};

// The boxes on the screen, modal, returning when the user closes them (the backend's).
class ScreenMessageBoxes : public MessageBoxes {
 public:
  void ShowError(const std::string& caption, const std::string& text) override;
  void ShowMessage(const std::string& caption, const std::string& text) override;
};
