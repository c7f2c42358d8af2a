#pragma once

#include <random>
#include <string>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

// This process's number, to keep the folders of tests that run side by side apart.
inline std::string ProcessId() {
#ifdef _WIN32
  return std::to_string(::_getpid());
#else
  return std::to_string(::getpid());
#endif
}

// A name for a test's own folder, apart from those of tests that run side by side, also where
// every process has the same number (WebAssembly under node).
inline std::string UniqueFolderName(const std::string& prefix) {
  return prefix + ProcessId() + "-" + std::to_string(std::random_device{}());
}
