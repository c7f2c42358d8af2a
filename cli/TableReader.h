#pragma once

#include <cstddef>
#include <istream>
#include <vector>

#include "geometry/PointTable.h"

// The longest line a table may have: far more than four numbers take, and little enough that
// an endless line (a device, a file of NUL bytes) is refused at once, whatever memory it has.
inline constexpr size_t kMaxLineLength = size_t{1} << 20;

// Reads one pair per line: red X, red Y, blue X, blue Y, separated by blanks or tabs, each read
// by TextToInteger. Blank lines and lines that begin with '#' are skipped; a line may end in
// CR LF; a UTF-8 byte-order mark at the start is skipped. Throws Failure naming the line (and
// the field) on bad input, a line longer than kMaxLineLength, UTF-16 text, or no pairs at all.
// A read error of the input's buffer (std::ios_base::failure) is passed on, never taken for the
// input's end.
PointTable ReadPointTable(std::istream& input);
