/*
 * Goes through wide characters, and takes both slash and backslash as separators.
 */
#include "platform/core/system/FilePath.h"

#include "platform/core/text/Utf8.h"

std::filesystem::path PathFromUtf8(const std::string& name) {
  return std::filesystem::path(WideFromUtf8(name));
}

size_t LastSeparator(const std::string& path) {
  return path.find_last_of("/\\");
}
