#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One way: element i is the index of the blue point paired with red point i.
using TWayArr = std::vector<int32_t>;
// The distance matrix: row i, column j is the distance from red point i to blue point j.
using TLenMatr = std::vector<std::vector<double>>;
