#include "platform/core/text/ErrorText.h"

std::string ErrorText(const std::string& message) {
  if (message.empty()) return message;
  // Bytes of a multi-byte UTF-8 character are above 127, as the characters they encode are.
  const auto last = static_cast<unsigned char>(message.back());
  return last > '.' ? message + "." : message;
}
