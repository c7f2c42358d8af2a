/*
 * Execute replaces the stored file name only after a choice; without an application object it
 * answers false.
 */
#include "platform/widgets/TSaveDialog.h"

#include <optional>

#include "platform/widgets/TApplication.h"

bool TSaveDialog::Execute() {
  if (!Application) return false;
  const std::optional<std::string> chosen = Application->AskSaveFileName(question_);
  if (!chosen) return false;
  question_.fileName = *chosen;
  return true;
}
