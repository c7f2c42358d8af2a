#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>

#include "platform/core/ApplicationTitle.h"
#include "platform/qt/ProgramFonts.h"
#include "platform/qt/QtPeers.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/TApplication.h"

namespace {

// A held Enter presses a button once. Repeats do not always say so (with the X server's
// detectable auto-repeat they come as presses without releases), so a press of Enter that
// comes while Enter is down, with no release since, is a repeat too; buttons and boxes do not
// see it (the table still does, to move on).
class HeldEnterFilter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ApplicationDeactivate)
      down_ = false;  // its release goes elsewhere
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (event->type() == QEvent::KeyRelease) {
      if (!key->isAutoRepeat()) down_ = false;
      return false;
    }
    // An event that a widget passes on to its parent comes here again: one verdict for it.
    if (event != lastPress_ || key->timestamp() != lastPressTime_) {
      // A release can go to another window (one that the press closed); a press long after
      // the last one is then a new one, as repeats follow each other far closer.
      const bool soon = key->timestamp() - lastPressTime_ < kRepeatGapMs;
      lastWasRepeat_ = key->isAutoRepeat() || (down_ && soon);
      lastPress_ = event;
      lastPressTime_ = key->timestamp();
      down_ = true;
    }
    return lastWasRepeat_ && TakesEnterAsAClick(watched);
  }

 private:
  static bool TakesEnterAsAClick(const QObject* watched) {
    return qobject_cast<const QAbstractButton*>(watched) || qobject_cast<const QDialog*>(watched);
  }
  // More than the longest usual delay before a held key repeats (X's default is 660 ms).
  static constexpr quint64 kRepeatGapMs = 1000;
  bool down_ = false;
  const QEvent* lastPress_ = nullptr;
  quint64 lastPressTime_ = 0;
  bool lastWasRepeat_ = false;
};

}  // namespace

struct TApplication::Toolkit {
  Toolkit(int& argc, char** argv) : application(argc, argv) {
    application.installEventFilter(&heldEnter);
  }
  QApplication application;
  HeldEnterFilter heldEnter;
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
