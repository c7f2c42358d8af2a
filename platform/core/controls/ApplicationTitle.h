#pragma once

#include <string>

// The title of a program from its file's path (UTF-8): the folder taken off, cut at the first
// ".", the first character in upper case and every one after it in lower case
// ("/opt/POINTS.EXE" gives "Points", "/usr/bin/redblue" gives "Redblue"). On Windows a
// backslash separates folders too.
std::string ApplicationTitle(const std::string& programPath);
