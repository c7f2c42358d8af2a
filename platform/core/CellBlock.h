#pragma once

#include <string>
#include <vector>

// A block of cell texts as the clipboard carries it: one line per row, cells separated by a
// tab, every line ending in "\n" (the same four columns that redblue-solve reads).
using TCellBlock = std::vector<std::vector<std::string>>;

std::string FormatCellBlock(const TCellBlock& block);

// Lines are rows (a last line end makes no extra row; CR LF is fine). A line with a tab is
// split at every tab, empty cells kept; a line without one is split at runs of blanks, so that
// text files with blank-separated columns read too. Texts are kept as they stand.
TCellBlock ParseCellBlock(const std::string& text);

// The number of columns the block spans: its longest row.
size_t CellBlockWidth(const TCellBlock& block);
