#include "solver/FindBestWay.h"

#include "solver/arithmetic/Distance.h"
#include "solver/dense/Assignment.h"
#include "solver/dense/LexFirstOptimalWay.h"
#include "solver/exact/BestWayWalk.h"
#include "solver/geometric/SparseLexFirst.h"
#include "solver/line/LexFirstOnALine.h"
#include "solver/places/LexFirstByPlace.h"
#include "solver/ties/EveryWayTies.h"

namespace {

std::optional<TWayArr> SolveGeometrically(const std::vector<TPoint>& redPoints,
                                          const std::vector<TPoint>& bluePoints,
                                          const SolveOptions& options) {
  GeometricOptions geometric;
  geometric.progress = options.progress;
  geometric.threads = options.threads;
  const std::optional<GeometricAssignment> least =
      SolveGeometricAssignment(redPoints, bluePoints, geometric);
  if (!least) return std::nullopt;
  // Where the matrix could do it, a tie graph of more than 64 pairs a point goes there: its
  // search would cost the matrix's N^3 in slower arithmetic.
  const size_t n = redPoints.size();
  SparseTieOptions ties;
  ties.maxPairs = n <= kMaxMatrixPairs ? 64 * n : static_cast<size_t>(-1);
  ties.threads = options.threads;
  ties.progress = options.progress;
  return LexFirstWayOverSparsePairs(redPoints, bluePoints, *least, ties);
}

TWayArr SolveOverTheMatrix(const std::vector<TPoint>& redPoints,
                           const std::vector<TPoint>& bluePoints) {
  const TLenMatr lenMatr = BuildLenMatr(redPoints, bluePoints);
  const AssignmentSolution optimum = SolveAssignment(lenMatr);
  if (redPoints.size() <= kExactWalkLimit) return LexFirstWayByWalk(lenMatr, optimum);
  return LexFirstWayOverMatrix(lenMatr, optimum);
}

}  // namespace

std::optional<TWayArr> FindBestWay(const std::vector<TPoint>& redPoints,
                                   const std::vector<TPoint>& bluePoints,
                                   const SolveOptions& options) {
  const size_t n = redPoints.size();
  if (n > kMaxPairs) return std::nullopt;
  if (n > kExactWalkLimit) {
    std::optional<TWayArr> way = IdentityWhereEveryWayTies(redPoints, bluePoints);
    if (!way) way = LexFirstWayOnALine(redPoints, bluePoints);
    if (way) return way;
  }
  if (n >= kByPlaceFrom) {
    std::optional<TWayArr> way = LexFirstWayByPlace(redPoints, bluePoints, false, options.threads);
    if (way) return way;
  }
  if (n >= kGeometricFrom) {
    std::optional<TWayArr> way = SolveGeometrically(redPoints, bluePoints, options);
    if (way || n > kMaxMatrixPairs) return way;
  }
  return SolveOverTheMatrix(redPoints, bluePoints);
}
