#include "MessageBoxes.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QRect ScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Centred on the screen once its final size is known, that is when it is shown.
class MessageDialog : public QDialog {
 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    move(ScreenArea().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
  }
};

}  // namespace

void ScreenMessageBoxes::ShowError(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  box.exec();
}

void ScreenMessageBoxes::ShowMessage(const QString& caption, const QString& text) {
  MessageDialog dialog;
  dialog.setWindowTitle(caption);
  dialog.setModal(true);
  auto* label = new QLabel(text, &dialog);
  label->setWordWrap(true);
  // One line as long as it fits in half the screen's width; wrapped at that width beyond it.
  const int halfScreen = ScreenArea().width() / 2;
  label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(text) + 1, halfScreen));
  label->setMaximumWidth(halfScreen);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setDefault(true);  // Enter; Esc and the close box reject the dialog, which closes it too
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  dialog.exec();
}
