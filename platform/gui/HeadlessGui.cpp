/*
 * Sets up Qt for drawing without a window. QGuiApplication reads the platform variable while it is
 * made, so the variable is set before it, and the fonts follow it.
 */
#include "platform/gui/HeadlessGui.h"

#include <QGuiApplication>

#include "platform/gui/ProgramFonts.h"

void PreferOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

HeadlessGui::HeadlessGui(int& argc, char** argv) {
  PreferOffscreenPlatform();
  application_ = std::make_unique<QGuiApplication>(argc, argv);
  RegisterProgramFonts();
}

HeadlessGui::~HeadlessGui() = default;
