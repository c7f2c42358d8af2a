/*
 * Both checks answer nothing here, without looking at the path.
 */
#include "platform/core/system/CodeTrust.h"

std::optional<std::string> WhyNotTrustedCode(const std::string&) {
  return std::nullopt;
}

std::optional<std::string> WhyIncompleteLibrary(const std::string&) {
  return std::nullopt;
}
