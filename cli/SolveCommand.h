#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/PictureOutput.h"

// Where standard error goes, for the progress of long solves: shown only on a terminal.
struct ProgressTerminal {
  bool standardErrorIsTerminal = false;
  std::function<double()> elapsedSeconds;  // since the command started
  int columns = 80;                        // the terminal's width
};

// The whole command line tool behind main(): returns the exit status. `pictures` draws for
// --picture; without it the build cannot draw.
int RunSolveCommand(const std::vector<std::string>& arguments, std::istream& standardInput,
                    std::ostream& standardOutput, std::ostream& standardError,
                    const ProgressTerminal& terminal = {}, const PictureOutput& pictures = {});
