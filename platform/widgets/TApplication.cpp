#include "platform/widgets/TApplication.h"

#include <QFile>
#include <QIcon>
#include <exception>
#include <new>

#include "platform/core/ApplicationTitle.h"
#include "platform/core/ErrorText.h"
#include "platform/core/Failure.h"
#include "platform/qt/ProgramFonts.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : qtApplication_(argc, argv),
      title_(QString::fromStdString(
          ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()))),
      boxes_(std::make_unique<ScreenMessageBoxes>()) {
  QCoreApplication::setApplicationName(title_);
  RegisterProgramFonts();
  // The program's one icon, built into it as a resource.
  const QString icon = QStringLiteral(":/program-icon.png");
  if (QFile::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
  Application = this;
}

TApplication::~TApplication() {
  forms_.clear();
  Application = nullptr;
}

int TApplication::Run() {
  if (forms_.empty()) return 0;
  TForm& mainForm = *forms_.front();
  mainForm.show();
  mainForm.activateWindow();
  return QApplication::exec();
}

void TApplication::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Failure& failure) {
    ShowError(failure.Message());
  } catch (const std::bad_alloc&) {
    ShowError(kOutOfMemoryMessage);
  } catch (const std::exception& exception) {
    ShowError(exception.what());
  }
}

void TApplication::ShowError(const std::string& message) {
  boxes_->ShowError(title_, QString::fromStdString(ErrorText(message)));
}

void TApplication::ShowMessage(const std::string& text) {
  boxes_->ShowMessage(title_, QString::fromStdString(text));
}

std::unique_ptr<MessageBoxes> TApplication::SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes) {
  std::swap(boxes, boxes_);
  return boxes;
}

void ShowMessage(const std::string& text) {
  Application->ShowMessage(text);
}
