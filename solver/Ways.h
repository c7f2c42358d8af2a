#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One way: element i is the index of the blue point paired with red point i.
using TWayArr = std::vector<int32_t>;
// A list of ways (not a matrix, whatever its name), each in storage of its own.
using TMatrix = std::vector<TWayArr>;
// The distance matrix: row i, column j is the distance from red point i to blue point j.
using TLenMatr = std::vector<std::vector<double>>;

// Makes destination a copy of source, element by element.
void CopyWay(TWayArr& destination, const TWayArr& source);

// True when some element of the way equals value.
bool InWay(const TWayArr& way, int32_t value);

// The total length of the way: its distances summed for ascending red index, each addition
// in extended precision rounded to double.
double WayLength(const TWayArr& way, const TLenMatr& lenMatr);

// Appends every completion of way to permutations of 0..n-1 to ways, in lexicographic order.
void FillWays(const TWayArr& way, int32_t n, TMatrix& ways);
