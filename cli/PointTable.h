#pragma once

#include <istream>
#include <vector>

#include "platform/core/PointTable.h"

// Reads one pair per line: red X, red Y, blue X, blue Y, separated by blanks or tabs, each read
// by TextToInteger. Blank lines and lines that begin with '#' are skipped; a line may end in
// CR LF. Throws Failure naming the line (and the field) on bad input, or when there are no pairs.
PointTable ReadPointTable(std::istream& input);
