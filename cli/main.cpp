#include <QGuiApplication>
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "SolveCommand.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Pictures are drawn without a display; text needs a GUI application for its fonts.
  std::unique_ptr<QGuiApplication> application;
  if (std::find(arguments.begin(), arguments.end(), "--picture") != arguments.end()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  return RunSolveCommand(arguments, std::cin, std::cout, std::cerr);
}
