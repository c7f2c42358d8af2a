#pragma once

#include <stdexcept>
#include <string>

// The one failure type of the program: it carries the message that the error box shows.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message);
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// The message that an allocation failure is reported with.
inline constexpr const char* kOutOfMemoryMessage = "Out of memory";
