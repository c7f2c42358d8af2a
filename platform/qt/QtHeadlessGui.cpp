#include <QGuiApplication>
#include <cstdio>

#include "platform/gui/HeadlessGui.h"
#include "platform/qt/ProgramFonts.h"

void PreferOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace {

// The toolkit's warnings are not the program's to show; the message it stops with is.
void OnlyTheToolkitsLastWord(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::fprintf(stderr, "redblue-solve: %s\n", qPrintable(message));
}

}  // namespace

// While it lives, only the toolkit's last word reaches standard error (kQuietOffscreen).
class ToolkitMessages {
 public:
  explicit ToolkitMessages(bool quiet)
      : quiet_(quiet),
        previous_(quiet ? qInstallMessageHandler(OnlyTheToolkitsLastWord) : nullptr) {}
  ~ToolkitMessages() {
    if (quiet_) qInstallMessageHandler(previous_);
  }
  ToolkitMessages(const ToolkitMessages&) = delete;
  ToolkitMessages& operator=(const ToolkitMessages&) = delete;

 private:
  bool quiet_;
  QtMessageHandler previous_;
};

struct HeadlessGui::Toolkit {
  Toolkit(int& argc, char** argv, Platform platform)
      : messages(platform == kQuietOffscreen), application(argc, argv) {}
  ToolkitMessages messages;  // made before the application and gone after it
  QGuiApplication application;
};

HeadlessGui::HeadlessGui(int& argc, char** argv, Platform platform) {
  if (platform == kQuietOffscreen) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else {
    PreferOffscreenPlatform();
  }
  toolkit_ = std::make_unique<Toolkit>(argc, argv, platform);
  RegisterProgramFonts();
}

HeadlessGui::~HeadlessGui() = default;
