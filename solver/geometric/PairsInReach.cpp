#include "solver/geometric/PairsInReach.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "solver/arithmetic/Distance.h"
#include "solver/arithmetic/RoundingSlack.h"
#include "solver/ties/TieBudget.h"

double LargestMagnitude(const std::vector<double>& values) {
  double largest = 0.0;
  for (double value : values) largest = std::max(largest, std::fabs(value));
  return largest;
}

double TieReach(size_t n, double largestRow, double largestColumn, DoubleWord wayTotal) {
  const double magnitude = (largestRow + largestColumn) * (1.0 + 0x1p-30);
  const double tolerance = TieTolerance(n, wayTotal).ToDouble() * (1.0 + 0x1p-40);
  const double count = static_cast<double>(n + 2);
  const double rounding = 8.0 * count * count * 0x1p-100 * (2.0 * magnitude + tolerance);
  return (tolerance + rounding) * (1.0 + 0x1p-20) + static_cast<double>(n) * 0x1p-88 * magnitude;
}

DoubleWord KeepWithinBudget(size_t n, DoubleWord budget, const std::vector<DoubleWord>& rows,
                            const std::vector<DoubleWord>& columns) {
  double largestU = 0.0, largestV = 0.0;
  for (const DoubleWord& u : rows) largestU = std::max(largestU, std::fabs(u.ToDouble()));
  for (const DoubleWord& v : columns) largestV = std::max(largestV, std::fabs(v.ToDouble()));
  return budget * (1.0 + 0x1p-30) + static_cast<double>(n) * 0x1p-90 * (largestU + largestV);
}

double ReachQueryBound(double potential, double largestOther, double reach) {
  return std::nextafter(potential + reach + (std::fabs(potential) + largestOther + reach) * 0x1p-48,
                        std::numeric_limits<double>::infinity());
}

RowReach ColumnsInReach(TPoint place, double u, const std::vector<TPoint>& columns,
                        const std::vector<double>& v, const PointTree& tree, double reach,
                        double largestV) {
  const double base = ReachQueryBound(u, largestV, reach);
  RowReach row;
  // At least the lowering so far: a pair whose reduced cost in double precision lies above it
  // by more than that value's rounding cannot lower it, and needs no double-word arithmetic.
  double above = std::nextafter(0.0, 1.0);
  for (size_t j : tree.WithinWeightedReach(place, base)) {
    // A pair whose reduced cost from the rough distance lies within the reach and above the
    // lowering so far by more than that distance's error and the tests' roundings is in reach
    // and lowers nothing, whatever the exact distance.
    const double rough = RoughDistance(place, columns[j]);
    const double roughReduced = rough - u - v[j];
    const double margin = (rough + std::fabs(u) + std::fabs(v[j])) * 0x1p-47;
    if (roughReduced + margin <= reach && roughReduced - margin > above) {
      row.columns.push_back(static_cast<uint32_t>(j));
      continue;
    }
    const double cost = PointDistance(place, columns[j]);
    if (!InReach(cost, u, v[j], reach)) continue;
    row.columns.push_back(static_cast<uint32_t>(j));
    if (cost - u - v[j] - ReducedCostSlack(cost, u, v[j]) > above) continue;
    row.lowering = std::min(row.lowering, DoubleWord(cost) - u - DoubleWord(v[j]));
    above = std::nextafter(row.lowering.ToDouble(), 1.0);
  }
  return row;
}
