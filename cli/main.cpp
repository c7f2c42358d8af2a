#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "cli/PictureOutput.h"
#include "cli/SolveCommand.h"
#include "platform/core/system/CommandLine.h"
#include "platform/core/system/Memory.h"
#include "platform/core/system/Terminal.h"
#if defined(REDBLUE_PICTURES_IN_MODULE)
#include "cli/PictureModuleLoader.h"
#elif defined(REDBLUE_PICTURES_IN_PROCESS)
#include "platform/gui/HeadlessGui.h"
#endif

namespace {

// Where the release puts the background: beside the programs on Windows, among the shared data
// elsewhere.
std::string InstalledBackground() {
#if defined(REDBLUE_BACKGROUND_BESIDE_PROGRAM)
  const std::string folder = ProgramFolder();
  return folder.empty() ? "" : folder + "\\" + kDefaultBackground;
#elif defined(REDBLUE_INSTALLED_BACKGROUND)
  return REDBLUE_INSTALLED_BACKGROUND;
#else
  return "";
#endif
}

int Run(int argc, char** argv) {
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
  pictures.installedBackground = InstalledBackground();
  const auto start = std::chrono::steady_clock::now();
  ProgressTerminal terminal;
  terminal.standardErrorIsTerminal = StandardErrorIsTerminal();
  terminal.columns = StandardErrorColumns();
  terminal.elapsedSeconds = [start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  return RunSolveCommand(arguments, std::cin, std::cout, std::cerr, terminal, pictures);
}

}  // namespace

namespace {

void SayOutOfMemory() {
  std::fputs("redblue-solve: Out of memory.\n", stderr);
}

// With so little memory that not even the failure can be made (the C++ library then ends the
// program with no exception), that is still the program's failure, said as such.
[[noreturn]] void EndWithoutMemory() {
  const std::exception_ptr failure = std::current_exception();
  bool outOfMemory = !failure;
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    } catch (...) {
    }
  }
  if (!outOfMemory) std::abort();
  SayOutOfMemory();
  std::_Exit(1);
}

}  // namespace

// The command catches its own failures; memory can run out before it starts, while the
// standard streams are set up.
int main(int argc, char** argv) {
  std::set_terminate(EndWithoutMemory);
  // A solve's levels and threads each make and free arrays of a few MB, which the C library
  // would otherwise keep (docs/performance.md, "Large blocks given back").
  GiveLargeBlocksBackWhenFreed();
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    SayOutOfMemory();
  }
  return 1;
}
