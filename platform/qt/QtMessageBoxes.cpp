#include <QApplication>

#include "platform/qt/MessageDialog.h"
#include "platform/widgets/MessageBoxes.h"

namespace {

// The window that a box belongs to: the one the user is working in, or else the program's
// window on the screen (none before it is shown).
QWidget* Owner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->isWindow() && window->windowType() == Qt::Window)
      return window;
  }
  return nullptr;
}

void ShowBox(MessageDialog::Kind kind, const QString& caption, const QString& text) {
  MessageDialog box(Owner(), kind, caption, text);
  box.exec();
}

}  // namespace

void ScreenMessageBoxes::ShowError(const std::string& caption, const std::string& text) {
  ShowBox(MessageDialog::kError, QString::fromStdString(caption), QString::fromStdString(text));
}

void ScreenMessageBoxes::ShowMessage(const std::string& caption, const std::string& text) {
  ShowBox(MessageDialog::kMessage, QString::fromStdString(caption), QString::fromStdString(text));
}
