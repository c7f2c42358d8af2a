#pragma once

#include <string>

// A text (UTF-8) with its first letter in upper case and every later one in lower case, as
// file names become titles. The letters of the Latin, Greek and Cyrillic alphabets change;
// every other character stays as it is.
std::string TitleCase(const std::string& text);
