#include <QApplication>
#include <QFileDialog>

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

// Qt's file dialog, whose default suffix follows the kind of file chosen.
std::optional<std::string> ScreenMessageBoxes::AskSaveFileName(const SaveFileQuestion& question) {
  QFileDialog dialog(Owner(), QString::fromStdString(question.title));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const SaveFileQuestion::Kind& kind : question.kinds) {
    filters << QString::fromStdString(kind.name + " (*." + kind.extension + ")");
  }
  dialog.setNameFilters(filters);
  const auto useSuffixOf = [&dialog, &question, filters](const QString& filter) {
    const qsizetype index = filters.indexOf(filter);
    if (index >= 0)
      dialog.setDefaultSuffix(QString::fromStdString(question.kinds[index].extension));
  };
  if (!filters.isEmpty()) useSuffixOf(filters.front());
  QObject::connect(&dialog, &QFileDialog::filterSelected, useSuffixOf);
  dialog.selectFile(QString::fromStdString(question.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}
