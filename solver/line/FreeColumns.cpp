/*
 * Sorts the columns into one ascending run per place and keeps a minimum tree over the first free
 * column of each run. A query takes the minimum over a range of places. Taking a column moves its
 * place's cursor on by one and repairs the tree from that leaf up to the root.
 */
#include "solver/line/FreeColumns.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int32_t kTaken = std::numeric_limits<int32_t>::max();
}

FreeColumns::FreeColumns(const std::vector<uint32_t>& placeOfColumn, size_t places)
    : placeOfColumn_(placeOfColumn),
      columnsByPlace_(placeOfColumn.size()),
      nextOfPlace_(places + 1, 0) {
  for (const uint32_t place : placeOfColumn) ++nextOfPlace_[place + 1];
  // Running sums turn the counts into starts: columns 0 to 2 at places {1, 0, 1} give starts 0 and
  // 1, and columnsByPlace_ becomes {1, 0, 2}.
  for (size_t place = 0; place < places; ++place) nextOfPlace_[place + 1] += nextOfPlace_[place];
  nextOfPlace_.pop_back();
  endOfPlace_ = nextOfPlace_;
  for (size_t column = 0; column < placeOfColumn.size(); ++column) {
    columnsByPlace_[endOfPlace_[placeOfColumn[column]]++] = static_cast<int32_t>(column);
  }
  while (leaves_ < places) leaves_ *= 2;
  smallest_.assign(2 * leaves_, kTaken);
  for (size_t place = 0; place < places; ++place) {
    if (nextOfPlace_[place] < endOfPlace_[place]) {
      smallest_[leaves_ + place] = columnsByPlace_[nextOfPlace_[place]];
    }
  }
  for (size_t node = leaves_ - 1; node >= 1; --node) {
    smallest_[node] = std::min(smallest_[2 * node], smallest_[2 * node + 1]);
  }
}

int32_t FreeColumns::SmallestAt(size_t first, size_t last) const {
  int32_t smallest = kTaken;
  for (size_t low = first + leaves_, high = last + leaves_ + 1; low < high; low /= 2, high /= 2) {
    // An odd `low` is a right child whose parent also covers places before the range, so it is
    // counted here and stepped past.
    if (low % 2 == 1) smallest = std::min(smallest, smallest_[low++]);
    if (high % 2 == 1) smallest = std::min(smallest, smallest_[--high]);
  }
  return smallest == kTaken ? -1 : smallest;
}

void FreeColumns::Take(int32_t column) {
  const size_t place = placeOfColumn_[static_cast<size_t>(column)];
  // Drops whichever column heads the run, without comparing it to `column`.
  ++nextOfPlace_[place];
  Refresh(place);
}

void FreeColumns::Refresh(size_t place) {
  size_t node = leaves_ + place;
  smallest_[node] =
      nextOfPlace_[place] < endOfPlace_[place] ? columnsByPlace_[nextOfPlace_[place]] : kTaken;
  for (node /= 2; node >= 1; node /= 2) {
    smallest_[node] = std::min(smallest_[2 * node], smallest_[2 * node + 1]);
  }
}
