#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/TPoint.h"
#include "solver/arithmetic/DoubleWord.h"
#include "solver/geometric/PointTree.h"

// The largest magnitude among the values (0 for none).
double LargestMagnitude(const std::vector<double>& values);

// How far above its potentials a pair may lie and still be part of a way within the tie
// budget, from above, for N rows whose potentials' largest magnitudes are `largestRow` and
// `largestColumn` and a least way of total `wayTotal`: LexFirstBudget is at most the tolerance
// plus its rounding allowance, taken here for a least sum no larger than the way's and for
// potentials a little larger than the search's (the feasibility step lowers them by no more
// than their rounding), with room for the margin of the pairs kept within the budget.
double TieReach(size_t n, double largestRow, double largestColumn, DoubleWord wayTotal);

// The columns within `reach` of a row at `place` with potential `u`, found through the tree of
// the columns' points weighted by their potentials `v` (every point nearer than
// u + reach + v[j], the query's bound being strict; the margins cover the double sums and keep
// the bound above zero when every distance is), and how far the row's potential must come
// down in double-word precision for every pair to be feasible: pairs the query passed over lie
// above the potentials by more than `reach`.
struct RowReach {
  std::vector<uint32_t> columns;
  DoubleWord lowering = 0.0;  // zero or less
};

// Whether a pair of distance `cost` under potentials u and v lies within `reach`, with room for
// the double sums' rounding.
inline bool InReach(double cost, double u, double v, double reach) {
  return !(cost - u - v > reach + (cost + std::fabs(u) + std::fabs(v)) * 0x1p-50);
}

// The most a pair's reduced cost may be for a way within `budget` to use it, for N rows under
// potentials `rows` and `columns`: every reduced cost is at least minus the double-word
// rounding (2^-100 of the potentials), so each of a way's N pairs has a reduced cost within the
// budget plus N such roundings; the margin is far above that.
DoubleWord KeepWithinBudget(size_t n, DoubleWord budget, const std::vector<DoubleWord>& rows,
                            const std::vector<DoubleWord>& columns);

// The bound of the tree query for the points of the other colour within `reach` of a point of
// potential `potential`, the other colour's potentials at most `largestOther` in magnitude:
// InReach holds for no point the query passes over.
double ReachQueryBound(double potential, double largestOther, double reach);

RowReach ColumnsInReach(TPoint place, double u, const std::vector<TPoint>& columns,
                        const std::vector<double>& v, const PointTree& tree, double reach,
                        double largestV);
