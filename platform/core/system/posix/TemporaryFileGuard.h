#pragma once

#include <csignal>
#include <string>

// While it lives, the file at `path` is removed when SIGINT, SIGTERM or SIGHUP ends the run,
// which the signal then ends as it would have. One guard at a time.
class TemporaryFileGuard {
 public:
  explicit TemporaryFileGuard(const std::string& path);
  ~TemporaryFileGuard();
  TemporaryFileGuard(const TemporaryFileGuard&) = delete;
  TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;

 private:
  struct sigaction previous_[3]{};
};
