#pragma once

#include <cstddef>
#include <vector>

// The tie-break's move: `row` takes `newColumn`; its owner moves on to its column via[owner],
// that column's owner to its via, and so on, until one takes `row`'s old column. column and
// owner are the matching, row to column and column to row.
inline void RotateAlongPath(std::vector<size_t>& column, std::vector<size_t>& owner,
                            const std::vector<size_t>& via, size_t row, size_t newColumn) {
  const size_t target = column[row];
  size_t k = owner[newColumn];
  for (;;) {
    const size_t next = via[k];
    const size_t nextRow = owner[next];
    column[k] = next;
    owner[next] = k;
    if (next == target) break;
    k = nextRow;
  }
  column[row] = newColumn;
  owner[newColumn] = row;
}
