/*
 * Builds permutations depth first: each call extends its prefix by the values not yet in it, and a
 * full prefix is stored.
 */
#include "solver/reference/ReferenceWays.h"

void CopyWay(TWayArr& destination, const TWayArr& source) {
  destination.resize(source.size());
  for (size_t i = 0; i < source.size(); ++i) destination[i] = source[i];
}

bool InWay(const TWayArr& way, int32_t value) {
  for (int32_t element : way) {
    if (element == value) return true;
  }
  return false;
}

void FillWays(const TWayArr& way, int32_t n, TMatrix& ways) {
  if (static_cast<int64_t>(way.size()) == n) {
    ways.emplace_back();
    CopyWay(ways.back(), way);
    return;
  }
  TWayArr newWay;
  for (int32_t v = 0; v < n; ++v) {
    if (InWay(way, v)) continue;
    // Starts from the prefix again, since newWay still holds the value pushed last round.
    CopyWay(newWay, way);
    newWay.push_back(v);
    FillWays(newWay, n, ways);
  }
}
