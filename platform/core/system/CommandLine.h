#pragma once

#include <string>
#include <vector>

// The program's arguments in UTF-8, the program's name left out. On Windows they come from the
// wide command line, so that names outside the ANSI code page arrive whole.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Standard input, output and error carry bytes as they stand: on Windows no CR is added before
// LF or taken away, so the output is the same on every system.
void UseBinaryStandardStreams();

// The folder that holds the running program (UTF-8), or "" where the system does not say.
std::string ProgramFolder();
