#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "geometry/TPoint.h"
#include "solver/Ways.h"
#include "solver/places/PointGroups.h"

// Tables of this many pairs of places at most are solved by place (32 bytes a pair).
inline constexpr size_t kMaxPlacePairs = size_t{1} << 22;

// From this many pairs of places and points of each colour on, the least flow between places
// comes from the geometric path's matching of the points.
inline constexpr size_t kPlacePairsForAGeometricFlow = size_t{1} << 16;
inline constexpr size_t kPointsForAGeometricFlow = 700;

// Whether solving by place pays: at least half of the points share a place with another of
// their colour, or some places hold so many points that the ways tying among them pass what
// the point paths hold (more than 8 N pairs of points of one colour share places: one place
// with 4 sqrt(N) points of a colour is enough); and the pairs of places are within
// kMaxPlacePairs, unless the flow comes from the points.
bool WorthSolvingByPlace(const PlaceCount& red, const PlaceCount& blue, size_t pairs);

// The way FindBestWay gives for N of 11 and more (the lexicographically first within the tie
// tolerance of the least total), found over the places instead of the points: points that
// share a place are interchangeable, so the least ways are a least flow between places, and
// row by row the first column is the smallest free one of a place that some completion within
// the budget can send the row to. Each row costs a look at the places in the order of their
// smallest free column, and a shortest-path search over the places only where a place before
// the first free one needs a change of flow. None where it does not pay (unless `always`), or
// where the flow's own rounding is too large against the budget for this to tell ties apart:
// the point paths then decide. `threads` share out a geometric solve's work.
std::optional<TWayArr> LexFirstWayByPlace(const std::vector<TPoint>& red,
                                          const std::vector<TPoint>& blue, bool always = false,
                                          size_t threads = 1);
