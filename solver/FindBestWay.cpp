#include "solver/FindBestWay.h"

#include <algorithm>
#include <numeric>

#include "solver/arithmetic/Distance.h"
#include "solver/dense/Assignment.h"
#include "solver/dense/LexFirstOptimalWay.h"
#include "solver/exact/BestWayWalk.h"
#include "solver/geometric/SparseLexFirst.h"
#include "solver/places/LexFirstByPlace.h"

namespace {

std::optional<TWayArr> SolveGeometrically(
    const std::vector<TPoint>& redPoints, const std::vector<TPoint>& bluePoints,
    const std::function<void(const GeometricProgress&)>& progress) {
  GeometricOptions options;
  options.progress = progress;
  const std::optional<GeometricAssignment> least =
      SolveGeometricAssignment(redPoints, bluePoints, options);
  if (!least) return std::nullopt;
  // Where the matrix could do it, a tie graph of more than 64 pairs a point goes there: its
  // search would cost the matrix's N^3 in slower arithmetic.
  const size_t n = redPoints.size();
  const size_t maxTiePairs = n <= kMaxMatrixPairs ? 64 * n : static_cast<size_t>(-1);
  return SparseLexFirstOptimalWay(redPoints, bluePoints, *least, maxTiePairs);
}

TWayArr SolveOverTheMatrix(const std::vector<TPoint>& redPoints,
                           const std::vector<TPoint>& bluePoints) {
  const TLenMatr lenMatr = BuildLenMatr(redPoints, bluePoints);
  const AssignmentSolution optimum = SolveAssignment(lenMatr);
  if (redPoints.size() <= kExactWalkLimit) return WalkBestWay(lenMatr, optimum);
  return LexFirstOptimalWay(lenMatr, optimum);
}

bool AllAtOnePlace(const std::vector<TPoint>& points) {
  return std::all_of(points.begin(), points.end(), [first = points.front()](TPoint p) {
    return p.X == first.X && p.Y == first.Y;
  });
}

// With every point of one colour at one place, every way adds the same N distances, only in
// another order: their totals differ by rounding alone, which the tolerance allows for, so all
// ways tie and the first, the identity, is the answer, found without a search.
std::optional<TWayArr> WayWhenAllTie(const std::vector<TPoint>& redPoints,
                                     const std::vector<TPoint>& bluePoints) {
  if (!AllAtOnePlace(redPoints) && !AllAtOnePlace(bluePoints)) return std::nullopt;
  TWayArr identity(redPoints.size());
  std::iota(identity.begin(), identity.end(), 0);
  return identity;
}

}  // namespace

std::optional<TWayArr> FindBestWay(const std::vector<TPoint>& redPoints,
                                   const std::vector<TPoint>& bluePoints,
                                   const std::function<void(const GeometricProgress&)>& progress) {
  const size_t n = redPoints.size();
  if (n > kMaxPairs) return std::nullopt;
  if (n > kExactWalkLimit) {
    std::optional<TWayArr> way = WayWhenAllTie(redPoints, bluePoints);
    if (way) return way;
  }
  if (n >= kByPlaceFrom) {
    std::optional<TWayArr> way = LexFirstWayByPlace(redPoints, bluePoints);
    if (way) return way;
  }
  if (n >= kGeometricFrom) {
    std::optional<TWayArr> way = SolveGeometrically(redPoints, bluePoints, progress);
    if (way || n > kMaxMatrixPairs) return way;
  }
  return SolveOverTheMatrix(redPoints, bluePoints);
}
