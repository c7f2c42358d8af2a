/*
 * Turns text into point pairs, one line at a time: a line loses its CR, is split into fields, and
 * its four numbers become one red and one blue point at the same index. The first bad line ends
 * the read with a Failure, so no partial table is returned.
 */
#include "cli/PointTable.h"

#include <string>

#include "platform/core/Failure.h"
#include "platform/core/TextToInteger.h"

namespace {

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (start < line.size()) {
    // For " 5\t7", begin is 1 and end is 2, giving "5"; the next search starts at the tab, so runs
    // of separators add no empty fields.
    const size_t begin = line.find_first_not_of(" \t", start);
    if (begin == std::string::npos) break;
    const size_t end = line.find_first_of(" \t", begin);
    fields.push_back(line.substr(begin, end == std::string::npos ? end : end - begin));
    start = end == std::string::npos ? line.size() : end;
  }
  return fields;
}

int32_t ReadField(const std::string& text, size_t lineNumber, size_t fieldNumber) {
  try {
    return TextToInteger(text);
  } catch (const Failure& failure) {
    throw Failure("line " + std::to_string(lineNumber) + ", field " + std::to_string(fieldNumber) +
                  ": " + failure.Message());
  }
}

}  // namespace

PointTable ReadPointTable(std::istream& input) {
  PointTable table;
  std::string line;
  for (size_t lineNumber = 1; std::getline(input, line); ++lineNumber) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only a '#' in the first column skips the line; after a blank it is read as a field.
    if (!line.empty() && line.front() == '#') continue;
    const std::vector<std::string> fields = SplitFields(line);
    if (fields.empty()) continue;
    if (fields.size() != 4) {
      throw Failure("line " + std::to_string(lineNumber) + ": expected 4 fields, found " +
                    std::to_string(fields.size()));
    }
    // Braces evaluate left to right, so the leftmost bad field is the one reported.
    table.red.push_back({ReadField(fields[0], lineNumber, 1), ReadField(fields[1], lineNumber, 2)});
    table.blue.push_back(
        {ReadField(fields[2], lineNumber, 3), ReadField(fields[3], lineNumber, 4)});
  }
  if (table.red.empty()) throw Failure("no point pairs in the input");
  return table;
}
