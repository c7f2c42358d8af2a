#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "geometry/TPoint.h"
#include "solver/Ways.h"
#include "solver/geometric/GeometricAssignment.h"

// Pairs within the tie budget held at most (each held twice, by row and by column, 4 bytes
// each; their distances are worked out again where needed): 256 MB. Tables with huge groups
// of exactly tying points come near it, and clustered points at 100,000 pairs (a flow between
// clusters far apart leaves many pairs within a fraction of a unit of the least total; the
// tolerance grows with N times the total, and at 300,000 pairs they are hundreds a row).
inline constexpr size_t kMaxHeldTiePairs = size_t{1} << 25;

// Among all ways whose sum of distances lies within TieTolerance of the least sum, the
// lexicographically first, from a geometric assignment's least way and potentials, without
// the N x N distance matrix: only pairs whose reduced cost fits in the tie budget can be part
// of such a way, and tree queries find them all; the tie-break over them is the matrix path's
// (LexFirstWithinBudget). None when there are more than `maxPairs` of those pairs (every point
// in one place, for instance, makes every pair one).
struct SparseTieOptions {
  size_t maxPairs = SIZE_MAX;
  // Past this many, the pairs are not held but found again through the trees each time the
  // tie-break asks for them: the same way, in more time.
  size_t maxHeldPairs = kMaxHeldTiePairs;
  // Past this many too, only the pairs of least reduced cost are held, as many as
  // `maxHeldPairs`, and a search that reaches beyond them reads the rest of the row or column
  // it asks for: the same way again. Where nearly every pair is within the budget, a search
  // mostly ends far within it, so it reads little beyond the pairs held; through the trees,
  // each would be found again and again.
  size_t maxFoundAgainPairs = SIZE_MAX;
  size_t threads = 1;  // that share out the search for the pairs and the rows' tie-break
  // If given, hears how many rows the tie-break has settled, now and then.
  std::function<void(const GeometricProgress&)> progress;
};
std::optional<TWayArr> LexFirstWayOverSparsePairs(const std::vector<TPoint>& red,
                                                  const std::vector<TPoint>& blue,
                                                  const GeometricAssignment& solution,
                                                  const SparseTieOptions& options = {});
