/*
 * Converts between a block of cell texts and its clipboard text. Parsing cuts the text into lines
 * first, then splits each line by tabs or by blanks.
 */
#include "platform/core/CellBlock.h"

#include <algorithm>

namespace {

// Gives one cell more than there are separators, so the result is never empty: "a", tab, tab, "b"
// makes three cells, and an empty line makes one.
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

std::vector<std::string> SplitAtBlanks(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = line.find_first_not_of(' ');
  while (start != std::string::npos) {
    const size_t end = line.find(' ', start);
    cells.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? end : line.find_first_not_of(' ', end);
  }
  return cells;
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
  std::vector<std::string> lines = SplitAt(text, '\n');
  // Text ending in a line break leaves an empty last piece, dropped here; empty text thus gives no
  // rows.
  if (lines.back().empty()) lines.pop_back();
  TCellBlock block;
  for (std::string& line : lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A blank line becomes a row without cells, so the rows below keep their places.
    block.push_back(line.find('\t') != std::string::npos ? SplitAt(line, '\t')
                                                         : SplitAtBlanks(line));
  }
  return block;
}

size_t CellBlockWidth(const TCellBlock& block) {
  size_t width = 0;
  for (const std::vector<std::string>& row : block) width = std::max(width, row.size());
  return width;
}
