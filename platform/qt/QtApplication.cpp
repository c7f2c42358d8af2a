#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QWindow>
#include <stdexcept>

#include "platform/qt/HeldKeys.h"
#include "platform/qt/ProgramFonts.h"
#include "platform/qt/QtAccessibility.h"
#include "platform/qt/QtImage.h"
#include "platform/qt/QtPeers.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/TApplication.h"
#include "platform/widgets/peers/ApplicationPeer.h"

namespace {

bool TakesEnterAsAClick(const QObject* receiver) {
  if (qobject_cast<const QAbstractButton*>(receiver)) return true;
  const auto* widget = qobject_cast<const QWidget*>(receiver);
  return widget && qobject_cast<const QDialog*>(widget->window());
}

// The server's key events, in the order it sent them, before the toolkit turns them into its
// own (and before any assistive tool has them delayed and copied).
class DisplayKeyEvents : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int kind = event->response_type & ~0x80;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (kind == XCB_KEY_PRESS) {
      repeats.Press(key->detail, key->time);
    } else {
      repeats.Release(key->detail, key->time);
    }
    return false;
  }
  KeyRepeatJudge repeats;
};

// Sees every event before any filter does, so that a repeat of a held Enter is dropped before
// it can be queued, delayed or copied on its way to a button or a box.
class ProgramApplication : public QApplication {
 public:
  ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {
    installNativeEventFilter(&displayKeys_);
    InstallAccessibleInterfaces();
  }
  ~ProgramApplication() override { removeNativeEventFilter(&displayKeys_); }
  KeyRepeatJudge& KeyRepeats() { return displayKeys_.repeats; }

  bool notify(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        IsHeldEnterRepeat(*static_cast<QKeyEvent*>(event), event->spontaneous(),
                          displayKeys_.repeats)) {
      // A window passes its keys on to its focus widget.
      QObject* target = qobject_cast<QWindow*>(receiver) ? QApplication::focusWidget() : receiver;
      if (TakesEnterAsAClick(target)) return true;
    }
    return QApplication::notify(receiver, event);
  }

 private:
  DisplayKeyEvents displayKeys_;
};

}  // namespace

KeyRepeatJudge& DisplayKeyRepeats() {
  auto* application = dynamic_cast<ProgramApplication*>(QCoreApplication::instance());
  if (!application) throw std::logic_error("the application object is not made yet");
  return application->KeyRepeats();
}

bool IsHeldEnterRepeat(const QKeyEvent& key, bool fromDisplay, const KeyRepeatJudge& repeats) {
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
  return key.isAutoRepeat() ||
         (fromDisplay &&
          repeats.WasRepeat(key.nativeScanCode(), static_cast<uint32_t>(key.timestamp())));
}

namespace {

class QtApplicationPeer : public ApplicationPeer {
 public:
  QtApplicationPeer(int& argc, char** argv) : application_(argc, argv) {
    RegisterProgramFonts();
    // The program's one icon, built into it as a resource.
    const QString icon = QStringLiteral(":/program-icon.png");
    if (QFile::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
  }
  std::string ProgramPath() const override {
    return QCoreApplication::applicationFilePath().toStdString();
  }
  void SetTitle(const std::string& title) override {
    QCoreApplication::setApplicationName(QString::fromStdString(title));
  }
  int Run() override { return QApplication::exec(); }
  void ProcessMessages() override { QApplication::processEvents(); }

 private:
  ProgramApplication application_;
};

}  // namespace

std::unique_ptr<ApplicationPeer> ApplicationPeer::Make(int& argc, char** argv) {
  return std::make_unique<QtApplicationPeer>(argc, argv);
}

std::string ClipboardText() {
  return QApplication::clipboard()->text().toStdString();
}

void SetClipboardText(const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
}

// Qt offers the image in the forms other programs ask for (image/png among them on X11).
void SetClipboardPicture(const PixelBuffer& pixels) {
  QApplication::clipboard()->setImage(ImageOf(pixels).copy());
}
