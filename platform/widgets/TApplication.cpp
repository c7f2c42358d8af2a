/*
 * Starts and ends the program's application object, and runs event handlers so that their failures
 * end in an error box. Run shows the first form and hands control to the peer's loop. Boxes go
 * through boxes_, which can be swapped.
 */
#include "platform/widgets/TApplication.h"

#include <exception>
#include <new>
#include <utility>

#include "platform/core/Failure.h"
#include "platform/core/controls/ApplicationTitle.h"
#include "platform/core/text/ErrorText.h"
#include "platform/widgets/peers/ApplicationPeer.h"

TApplication* Application = nullptr;

// peer_ is declared before title_ and so is made first, which the title needs for the program's
// path.
TApplication::TApplication(int& argc, char** argv)
    : peer_(ApplicationPeer::Make(argc, argv)),
      title_(ApplicationTitle(peer_->ProgramPath())),
      boxes_(std::make_unique<ScreenMessageBoxes>()) {
  peer_->SetTitle(title_);
  Application = this;
}

// The forms go first, while the toolkit they are made of is still there.
TApplication::~TApplication() {
  forms_.clear();
  Application = nullptr;
}

int TApplication::Run() {
  // Without a form there is nothing to show, and the loop is never entered.
  if (forms_.empty()) return 0;
  forms_.front()->Show();
  return peer_->Run();
}

void TApplication::ProcessMessages() {
  peer_->ProcessMessages();
}

void TApplication::RunHandler(const std::function<void()>& handler) {
  // A handler that runs this one keeps its own follow-up.
  std::function<void()> outer = std::exchange(failureFollowUp_, nullptr);
  // Stays true unless the handler returns normally, whichever catch is taken.
  bool failed = true;
  try {
    handler();
    failed = false;
  } catch (const Failure& failure) {
    ShowError(failure.Message());
  } catch (const std::bad_alloc&) {
    ShowError(kOutOfMemoryMessage);
  } catch (const std::exception& exception) {
    ShowError(exception.what());
  }
  // The outer handler's follow-up is put back before this one's runs, so the nested RunHandler
  // below saves and restores it in turn.
  const std::function<void()> followUp = std::exchange(failureFollowUp_, std::move(outer));
  if (failed && followUp) RunHandler(followUp);
}

void TApplication::ShowError(const std::string& message) {
  boxes_->ShowError(title_, ErrorText(message));
}

void TApplication::ShowMessage(const std::string& text) {
  boxes_->ShowMessage(title_, text);
}

std::optional<std::string> TApplication::AskSaveFileName(const SaveFileQuestion& question) {
  return boxes_->AskSaveFileName(question);
}

std::unique_ptr<MessageBoxes> TApplication::SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes) {
  std::swap(boxes, boxes_);
  return boxes;
}

// Needs the application object to exist, as the pointer is not checked.
void ShowMessage(const std::string& text) {
  Application->ShowMessage(text);
}
