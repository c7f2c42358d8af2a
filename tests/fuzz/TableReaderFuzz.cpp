// Feeds arbitrary bytes to both readers of outside text: redblue-solve's table reader and the
// window's clipboard block reader (a paste into the point table, then its undo). Any crash,
// sanitizer finding or leak is a fault, and so is a broken promise: as many blue points as red
// ones, at most a pair a line, a table that never grows past its 100 data rows, and an undo
// that gives back the row count the paste found.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "cli/TableReader.h"
#include "platform/core/Failure.h"
#include "platform/core/controls/GridContent.h"

namespace {

void ReadAsATable(const std::string& text) {
  std::istringstream input(text);
  try {
    const PointTable table = ReadPointTable(input);
    const auto lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (table.red.empty() || table.red.size() != table.blue.size() || table.red.size() > lines)
      std::abort();
  } catch (const Failure&) {
  }
}

// At (2, 2) a paste may only raise the rows; at (1, 1), as a whole table, it may lower them.
void PasteIntoThePointTable(const std::string& text, GridCell at) {
  GridContent grid;
  grid.SetColCount(5);
  grid.SetRowCount(4);
  grid.SetFixed(1, 1);
  const GridContent::ResizeRows resize = [&grid](int rowCount) {
    if (rowCount < 2 || rowCount > 101) return false;
    grid.SetRowCount(rowCount);
    return true;
  };
  try {
    grid.Paste({at.col, at.row, at.col, at.row}, text, resize);
  } catch (const Failure&) {
    if (grid.RowCount() != 4) std::abort();  // a paste that does not fit changes nothing
    return;
  }
  const int least = at.row == 1 ? 2 : 4;
  if (grid.RowCount() < least || grid.RowCount() > 101) std::abort();
  if (grid.CanUndo()) {
    grid.Undo(resize);
    if (grid.RowCount() != 4) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ReadAsATable(text);
  PasteIntoThePointTable(text, {2, 2});
  PasteIntoThePointTable(text, {1, 1});
  return 0;
}
