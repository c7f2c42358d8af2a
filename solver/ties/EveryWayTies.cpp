#include "solver/ties/EveryWayTies.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "solver/arithmetic/Distance.h"
#include "solver/ties/TieBudget.h"

namespace {

bool AllAtOnePlace(const std::vector<TPoint>& points) {
  return std::all_of(points.begin(), points.end(), [first = points.front()](TPoint p) {
    return p.X == first.X && p.Y == first.Y;
  });
}

// A lower bound on every way's sum of distances: the segments of any way, as vectors, add up
// to the blue points' sum less the red points' sum, and a sum of lengths is at least the
// length of the sum. The coordinate sums are exact (N * 2^32 < 2^53, also as doubles); the
// square is double-word, its root off by 1.5 * 2^-53, each stored distance at most 2^-52 below
// the true one and the last product 2^-53: taking 2^-50 off covers them all.
DoubleWord LowerBoundOfEverySum(const std::vector<TPoint>& red, const std::vector<TPoint>& blue) {
  int64_t x = 0, y = 0;
  for (size_t i = 0; i < red.size(); ++i) {
    x += static_cast<int64_t>(blue[i].X) - red[i].X;
    y += static_cast<int64_t>(blue[i].Y) - red[i].Y;
  }
  const auto dx = static_cast<double>(x), dy = static_cast<double>(y);
  const DoubleWord squared = DoubleWord(dx) * dx + DoubleWord(dy) * dy;
  return std::sqrt(squared.ToDouble()) * (1.0 - 0x1p-50);
}

// Whether the identity's sum lies within the tolerance of every way's: it is summed until it
// passes the bound plus the tolerance, less what the double-word sums may round by (2^-100 of
// their size each, N of them, so 2^-80 of the limit; 2^-96 for the limit's own three).
bool IdentityTiesWithEveryWay(const std::vector<TPoint>& red, const std::vector<TPoint>& blue) {
  const DoubleWord bound = LowerBoundOfEverySum(red, blue);
  const DoubleWord reach = bound + TieTolerance(red.size(), bound) - Ldexp(bound, -96);
  const DoubleWord limit = reach - Ldexp(reach, -80);
  DoubleWord total = 0.0;
  for (size_t i = 0; i < red.size(); ++i) {
    total += PointDistance(red[i], blue[i]);
    if (total > limit) return false;
  }
  return true;
}

}  // namespace

std::optional<TWayArr> IdentityWhereEveryWayTies(const std::vector<TPoint>& red,
                                                 const std::vector<TPoint>& blue) {
  // With one colour in one place every way adds the same N distances in another order: their
  // sums differ by rounding alone, which the tolerance allows for.
  if (!AllAtOnePlace(red) && !AllAtOnePlace(blue) && !IdentityTiesWithEveryWay(red, blue)) {
    return std::nullopt;
  }
  TWayArr identity(red.size());
  std::iota(identity.begin(), identity.end(), 0);
  return identity;
}
