#pragma once

#include <string>

#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/TObject.h"

// The desktop's dialog that asks where to save a file.
class TSaveDialog : public TObject {
 public:
  void SetTitle(const std::string& title) { question_.title = title; }
  // A kind of file offered, as "PNG" and "png"; the first added is the default.
  void AddKind(const std::string& name, const std::string& extension) {
    question_.kinds.push_back({name, extension});
  }
  // The name the dialog starts with, and after Execute the one chosen.
  void SetFileName(const std::string& name) { question_.fileName = name; }
  const std::string& FileName() const { return question_.fileName; }

  // Shows the dialog through the application object, modal: true, with FileName set, once a
  // name has been chosen; false when it was cancelled.
  bool Execute();

 private:
  SaveFileQuestion question_;
};
