#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QIcon>

#include "platform/core/ApplicationTitle.h"
#include "platform/qt/ProgramFonts.h"
#include "platform/qt/QtPeers.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/TApplication.h"

struct TApplication::Toolkit {
  Toolkit(int& argc, char** argv) : application(argc, argv) {}
  QApplication application;
};

TApplication::TApplication(int& argc, char** argv)
    : toolkit_(std::make_unique<Toolkit>(argc, argv)),
      title_(ApplicationTitle(QCoreApplication::applicationFilePath().toStdString())),
      boxes_(std::make_unique<ScreenMessageBoxes>()) {
  QCoreApplication::setApplicationName(QString::fromStdString(title_));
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
  forms_.front()->Show();
  return QApplication::exec();
}

void TApplication::ProcessMessages() {
  QApplication::processEvents();
}

std::string ClipboardText() {
  return QApplication::clipboard()->text().toStdString();
}

void SetClipboardText(const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
}
