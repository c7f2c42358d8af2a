#pragma once

#include <string>
#include <vector>

// A block of cell texts as the clipboard carries it: one line per row, cells separated by a
// tab, every line ending in "\n" (the same four columns that redblue-solve reads).
using TCellBlock = std::vector<std::vector<std::string>>;

std::string FormatCellBlock(const TCellBlock& block);

// Lines are rows, read as redblue-solve reads a table: lines that are empty or blank and lines
// that begin with "#" are skipped, CR LF is fine, and cells are separated by tabs and by runs
// of blanks alike. Blanks at the ends of a cell go; two tabs in a row leave an empty cell
// between them, as a spreadsheet's copy has them.
TCellBlock ParseCellBlock(const std::string& text);

// The number of columns the block spans: its longest row.
size_t CellBlockWidth(const TCellBlock& block);
