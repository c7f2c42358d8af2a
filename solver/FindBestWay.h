#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "geometry/TPoint.h"
#include "solver/Ways.h"
#include "solver/geometric/GeometricAssignment.h"

// Up to this many pairs, FindBestWay returns exactly what measuring all N! ways and keeping the
// first least total gives. Beyond it, totals within rounding noise of each other are ties.
inline constexpr size_t kExactWalkLimit = 10;

// From this many pairs on, the geometric matching (memory in proportion to N) takes over from
// the one over the whole distance matrix: crossover_bench (bench/CrossoverBench.cpp) has the
// two about even at 500 and the geometric one ahead from 700 on, uniform or on circles.
inline constexpr size_t kGeometricFrom = 700;

// From this many pairs on (where the tie rule takes over from the exact walk), a table whose
// points mostly share places (WorthSolvingByPlace) is solved by place: on the window's tables
// of 100 pairs too, four corners take a thirtieth of the matrix path's time.
inline constexpr size_t kByPlaceFrom = 11;

// The most pairs taken: about a kilobyte each on most tables, so about 1 GB.
inline constexpr size_t kMaxPairs = 1000000;

// Beyond this many pairs the distance matrix alone would take more than 256 MB. Up to it, a
// table past the geometric path's limits (more candidate pairs than it holds) is solved over
// the matrix instead.
inline constexpr size_t kMaxMatrixPairs = 5792;

// The way of least total length from red to blue points (both of the same length, at least 1),
// ties going to the lexicographically first way; none for a table past the limits above: more
// than kMaxPairs pairs, or more than kMaxMatrixPairs with more candidate pairs than the
// geometric path holds. The programs say "Out of memory" for both. Throws std::bad_alloc only
// when memory runs out.
struct SolveOptions {
  // That share out the work of the large tables' methods; the way is the same for any number.
  size_t threads = 1;
  // If given, hears from a geometric solve after each of its pricing rounds.
  std::function<void(const GeometricProgress&)> progress;
};
std::optional<TWayArr> FindBestWay(const std::vector<TPoint>& redPoints,
                                   const std::vector<TPoint>& bluePoints,
                                   const SolveOptions& options = {});
