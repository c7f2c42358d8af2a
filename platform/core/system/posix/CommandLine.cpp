/*
 * Takes the arguments as the system passes them, and finds the program through its /proc link.
 */
#include "platform/core/system/CommandLine.h"

#include <filesystem>
#include <string>
#include <system_error>

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  // With argc 0 there is no name to skip.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseBinaryStandardStreams() {}

std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? "" : program.parent_path().string();
}
