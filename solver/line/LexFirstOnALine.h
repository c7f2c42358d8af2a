#pragma once

#include <optional>
#include <vector>

#include "geometry/TPoint.h"
#include "solver/Ways.h"

// The way FindBestWay gives for N of 11 and more (the lexicographically first within the tie
// tolerance of the least total), for a table whose points all lie on one line; none for any
// other table, or where the tolerance is too wide against the line's unit step for the least
// ways to be the only ones within it (then another method decides). On a line the least
// total is the imbalance of red over blue points integrated along it, and a pair belongs to
// a least way exactly when the imbalance keeps the pair's direction all the way between its
// points; so row by row the first column is the smallest one within the row's reach, found in
// logarithmic time: N log N in all, whatever the ties.
std::optional<TWayArr> LexFirstWayOnALine(const std::vector<TPoint>& red,
                                          const std::vector<TPoint>& blue);
