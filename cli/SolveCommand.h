#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The whole command line tool behind main(): returns the exit status.
int RunSolveCommand(const std::vector<std::string>& arguments, std::istream& standardInput,
                    std::ostream& standardOutput, std::ostream& standardError);
