#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/TForm.h"

class ApplicationPeer;

// The one application object: its title, its forms, the event loop, and the only place where
// failures are caught. Controls run every event handler through RunHandler.
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize() {}
  // Makes the form, points `reference` at it, and runs its OnCreate. The first form made is
  // the main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    forms_.push_back(std::move(form));
    reference->DoCreate();
  }
  // Shows the main form and handles events until it is closed.
  int Run();
  // Handles the events that are waiting, then returns.
  void ProcessMessages();

  const std::string& Title() const { return title_; }
  // Runs one event handler; whatever escapes it is shown in the error box.
  void RunHandler(const std::function<void()>& handler);
  // What the running handler asks to be done if it fails, once the error box has closed (or
  // nothing); the next handler starts without.
  void SetFailureFollowUp(std::function<void()> followUp) {
    failureFollowUp_ = std::move(followUp);
  }
  void ShowError(const std::string& message);
  void ShowMessage(const std::string& text);
  std::optional<std::string> AskSaveFileName(const SaveFileQuestion& question);

  // Puts other boxes in the place of the screen's (tests); returns the previous ones.
  std::unique_ptr<MessageBoxes> SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes);

 private:
  std::unique_ptr<ApplicationPeer> peer_;
  std::string title_;
  std::unique_ptr<MessageBoxes> boxes_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::function<void()> failureFollowUp_;
};

// The application object while it exists.
extern TApplication* Application;

// The message dialog, captioned with the application title.
void ShowMessage(const std::string& text);
