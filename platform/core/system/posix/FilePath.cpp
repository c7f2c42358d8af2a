/*
 * Names pass through unchanged, and only a slash separates folders.
 */
#include "platform/core/system/FilePath.h"

std::filesystem::path PathFromUtf8(const std::string& name) {
  return std::filesystem::path(name);
}

size_t LastSeparator(const std::string& path) {
  return path.find_last_of('/');
}
