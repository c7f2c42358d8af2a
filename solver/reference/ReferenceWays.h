#pragma once

#include <cstdint>
#include <vector>

#include "solver/Ways.h"

// A list of ways (not a matrix, whatever its name), each in storage of its own.
using TMatrix = std::vector<TWayArr>;

// Makes destination a copy of source, element by element.
void CopyWay(TWayArr& destination, const TWayArr& source);

// True when some element of the way equals value.
bool InWay(const TWayArr& way, int32_t value);

// Appends every completion of way to permutations of 0..n-1 to ways, in lexicographic order.
void FillWays(const TWayArr& way, int32_t n, TMatrix& ways);
