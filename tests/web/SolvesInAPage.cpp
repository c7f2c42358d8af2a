// redblue-solve's command run in a browser page on the tables built into the page (/tables),
// one after another, each answer with its table's name and exit status; the page test compares
// them with the Linux build's.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/SolveCommand.h"

int main() {
  std::vector<std::filesystem::path> tables;
  for (const auto& entry : std::filesystem::directory_iterator("/tables"))
    tables.push_back(entry.path());
  std::sort(tables.begin(), tables.end());
  for (const std::filesystem::path& table : tables) {
    std::istringstream input;
    std::ostringstream output, errors;
    const int status = RunSolveCommand({"--threads", "1", table.string()}, input, output, errors);
    std::printf("== %s\n%s%sstatus %d\n", table.filename().c_str(), output.str().c_str(),
                errors.str().c_str(), status);
  }
  std::printf("== done\n");
  return 0;
}
