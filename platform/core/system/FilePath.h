#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// A file name given in UTF-8, as a path of the file system (on Windows, not in the ANSI code
// page).
std::filesystem::path PathFromUtf8(const std::string& name);

// Where the last folder separator of `path` is (a slash; on Windows a backslash too), or npos.
size_t LastSeparator(const std::string& path);
