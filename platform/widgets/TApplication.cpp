#include "platform/widgets/TApplication.h"

#include <exception>
#include <new>
#include <utility>

#include "platform/core/Failure.h"
#include "platform/core/text/ErrorText.h"

TApplication* Application = nullptr;

void TApplication::RunHandler(const std::function<void()>& handler) {
  // A handler that runs this one keeps its own follow-up.
  std::function<void()> outer = std::exchange(failureFollowUp_, nullptr);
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

void ShowMessage(const std::string& text) {
  Application->ShowMessage(text);
}
