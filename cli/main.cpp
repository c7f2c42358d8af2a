#include <iostream>
#include <string>
#include <vector>

#include "SolveCommand.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return RunSolveCommand(arguments, std::cin, std::cout, std::cerr);
}
