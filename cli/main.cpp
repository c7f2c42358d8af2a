#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/PictureOutput.h"
#include "cli/SolveCommand.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Terminal.h"
#if defined(REDBLUE_PICTURES_IN_MODULE)
#include "cli/PictureModuleLoader.h"
#elif defined(REDBLUE_PICTURES_IN_PROCESS)
#include "platform/gui/HeadlessGui.h"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = ProgramArguments(argc, argv);
  UseBinaryStandardStreams();
  // Streams of their own over the standard files, which report a read error as one (the C
  // library's would end the input there) and a failed write.
  std::ios::sync_with_stdio(false);
  PictureOutput pictures;
#if defined(REDBLUE_PICTURES_IN_MODULE)
  pictures = PicturesThroughModule(REDBLUE_PICTURE_MODULE_FOLDER);
#elif defined(REDBLUE_PICTURES_IN_PROCESS)
  // Pictures are drawn without a display; text needs a GUI application for its fonts.
  std::unique_ptr<HeadlessGui> gui;
  if (std::find(arguments.begin(), arguments.end(), "--picture") != arguments.end())
    gui = std::make_unique<HeadlessGui>(argc, argv);
  pictures.write = WritePicture;
#endif
  const auto start = std::chrono::steady_clock::now();
  ProgressTerminal terminal;
  terminal.standardErrorIsTerminal = StandardErrorIsTerminal();
  terminal.columns = StandardErrorColumns();
  terminal.elapsedSeconds = [start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  return RunSolveCommand(arguments, std::cin, std::cout, std::cerr, terminal, pictures);
}
