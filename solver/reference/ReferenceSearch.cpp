/*
 * Builds the length table once, has FillWays list the ways from an empty prefix, and scans their
 * totals for the minimum.
 */
#include "solver/reference/ReferenceSearch.h"

#include "solver/arithmetic/Distance.h"

TWayArr ChooseFirstLeast(const TMatrix& ways, const TLenMatr& lenMatr) {
  std::vector<double> wayCosts(ways.size());
  for (size_t k = 0; k < ways.size(); ++k) wayCosts[k] = WayLength(ways[k], lenMatr);
  // Needs at least one way; even for no points FillWays stores one, the empty way.
  double least = wayCosts[0];
  size_t bestIndex = 0;
  for (size_t k = 1; k < ways.size(); ++k) {
    // Strict, so the earlier of two equal totals stays.
    if (least > wayCosts[k]) {
      bestIndex = k;
      least = wayCosts[k];
    }
  }
  return ways[bestIndex];
}

TWayArr FindBestWayByEnumeration(const std::vector<TPoint>& redPoints,
                                 const std::vector<TPoint>& bluePoints) {
  const TLenMatr lenMatr = BuildLenMatr(redPoints, bluePoints);
  TMatrix ways;
  FillWays(TWayArr{}, static_cast<int32_t>(redPoints.size()), ways);
  return ChooseFirstLeast(ways, lenMatr);
}
