#pragma once

#include <string>

#include "platform/widgets/TStringGrid.h"
#include "tests/support/RandomTables.h"

// Writes the pairs into data rows 1..N of a point table, as a user would type them.
inline void WritePointTable(TStringGrid& grid, const PointTable& pairs) {
  for (size_t i = 0; i < pairs.red.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grid.SetCells(1, row, std::to_string(pairs.red[i].X));
    grid.SetCells(2, row, std::to_string(pairs.red[i].Y));
    grid.SetCells(3, row, std::to_string(pairs.blue[i].X));
    grid.SetCells(4, row, std::to_string(pairs.blue[i].Y));
  }
}
