#include <QGuiApplication>

#include "platform/gui/HeadlessGui.h"
#include "platform/qt/ProgramFonts.h"

void PreferOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

struct HeadlessGui::Toolkit {
  Toolkit(int& argc, char** argv) : application(argc, argv) {}
  QGuiApplication application;
};

HeadlessGui::HeadlessGui(int& argc, char** argv) {
  PreferOffscreenPlatform();
  toolkit_ = std::make_unique<Toolkit>(argc, argv);
  RegisterProgramFonts();
}

HeadlessGui::~HeadlessGui() = default;
