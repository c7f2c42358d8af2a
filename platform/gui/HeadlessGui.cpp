#include "platform/gui/HeadlessGui.h"

#include <QGuiApplication>

#include "platform/gui/ProgramFonts.h"

HeadlessGui::HeadlessGui(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  application_ = std::make_unique<QGuiApplication>(argc, argv);
  RegisterProgramFonts();
}

HeadlessGui::~HeadlessGui() = default;
