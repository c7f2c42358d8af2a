/*
 * Converts between a table of cell texts and the tab-separated text that a clipboard carries.
 * Parsing splits the text into lines, drops those without data, then splits each line at tabs and
 * each tab field at blanks. Rows keep their own lengths, so a caller that needs a rectangle takes
 * the width from CellBlockWidth and pads.
 */
#include "platform/core/controls/CellBlock.h"

#include <algorithm>

namespace {

// Gives one piece more than there are separators, empty ones included: "a", tab, tab, "b" gives
// three pieces, and an empty line gives one empty piece.
std::vector<std::string> SplitAt(const std::string& line, char separator) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t at = line.find(separator); at != std::string::npos;
       at = line.find(separator, start)) {
    cells.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

// The cells of a tab-separated field: its words, or one empty cell when it has none.
void AddWords(const std::string& field, std::vector<std::string>& cells) {
  size_t start = field.find_first_not_of(' ');
  if (start == std::string::npos) cells.emplace_back();
  while (start != std::string::npos) {
    const size_t end = field.find(' ', start);
    cells.push_back(
        field.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? end : field.find_first_not_of(' ', end);
  }
}

bool IsSkipped(const std::string& line) {
  // A tab is not a blank here, so a line of tabs alone stays a row of empty cells. The first test
  // also keeps front() from being called on an empty line.
  return line.find_first_not_of(' ') == std::string::npos || line.front() == '#';
}

}  // namespace

std::string FormatCellBlock(const TCellBlock& block) {
  std::string text;
  for (const std::vector<std::string>& row : block) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += '\t';
      text += row[i];
    }
    text += '\n';
  }
  return text;
}

TCellBlock ParseCellBlock(const std::string& text) {
  TCellBlock block;
  for (std::string& line : SplitAt(text, '\n')) {
    // The CR has to go before IsSkipped looks at the line, or an empty CR LF line would count as a
    // row.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsSkipped(line)) continue;
    block.emplace_back();
    for (const std::string& field : SplitAt(line, '\t')) AddWords(field, block.back());
  }
  return block;
}

size_t CellBlockWidth(const TCellBlock& block) {
  size_t width = 0;
  for (const std::vector<std::string>& row : block) width = std::max(width, row.size());
  return width;
}
