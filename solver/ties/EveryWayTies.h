#pragma once

#include <optional>
#include <vector>

#include "geometry/TPoint.h"
#include "solver/Ways.h"

// The identity way, where it is shown without a search to lie within TieTolerance of the least
// sum (and so, being the first of all ways, to be the answer of the tie rule): one colour all
// in one place, or every pair so far apart along one direction that no way is shorter than
// the identity by more than the tolerance. Otherwise nothing, after at most one pass over the
// points. For N up to kMaxPairs.
std::optional<TWayArr> IdentityWhereEveryWayTies(const std::vector<TPoint>& red,
                                                 const std::vector<TPoint>& blue);
