#include "platform/widgets/MessageBoxes.h"

#include <QApplication>

#include "platform/widgets/MessageDialog.h"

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

void ScreenMessageBoxes::ShowError(const QString& caption, const QString& text) {
  ShowBox(MessageDialog::kError, caption, text);
}

void ScreenMessageBoxes::ShowMessage(const QString& caption, const QString& text) {
  ShowBox(MessageDialog::kMessage, caption, text);
}
