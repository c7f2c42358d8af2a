#include "solver/FindBestWay.h"

#include <algorithm>

#include "solver/arithmetic/Distance.h"
#include "solver/dense/Assignment.h"
#include "solver/dense/LexFirstOptimalWay.h"
#include "solver/exact/BestWayWalk.h"
#include "solver/geometric/SparseLexFirst.h"
#include "solver/line/LexFirstOnALine.h"
#include "solver/places/LexFirstByPlace.h"
#include "solver/ties/EveryWayTies.h"

namespace {

// The most pairs a tie graph may have for the sparse tie rule; past them the rule over every
// pair is quicker (docs/performance.md, "Two clusters far apart"): half of all pairs where the
// graph can be held (its heap and lists then cost more than a scan of every pair), an eighth
// where it cannot and would be found again through the trees. Below them the sparse rule is
// quicker, as the rule over every pair works out N distances at each step of its searches.
size_t MostPairsForTheSparseTieRule(size_t n) {
  const size_t all = n * n;
  return all / 2 <= kMaxHeldTiePairs ? all / 2 : std::max(kMaxHeldTiePairs, all / 8);
}

// The geometric path's least assignment, and its way by the tie rule unless its tie graph is
// too dense for the sparse search.
struct GeometricOutcome {
  std::optional<GeometricAssignment> least;
  std::optional<TWayArr> way;
};

GeometricOutcome SolveGeometrically(const std::vector<TPoint>& redPoints,
                                    const std::vector<TPoint>& bluePoints,
                                    const SolveOptions& options) {
  GeometricOptions geometric;
  geometric.progress = options.progress;
  geometric.threads = options.threads;
  GeometricOutcome outcome;
  outcome.least = SolveGeometricAssignment(redPoints, bluePoints, geometric);
  if (!outcome.least) return outcome;
  const size_t n = redPoints.size();
  SparseTieOptions ties;
  ties.maxPairs = MostPairsForTheSparseTieRule(n);
  ties.threads = options.threads;
  ties.progress = options.progress;
  outcome.way = LexFirstWayOverSparsePairs(redPoints, bluePoints, *outcome.least, ties);
  return outcome;
}

// The tie rule over the matrix, for tables too small for the geometric path or past its limits.
TWayArr SolveOverTheMatrix(const std::vector<TPoint>& redPoints,
                           const std::vector<TPoint>& bluePoints) {
  const TLenMatr lenMatr = BuildLenMatr(redPoints, bluePoints);
  const AssignmentSolution optimum = SolveAssignment(lenMatr);
  if (redPoints.size() <= kExactWalkLimit) return LexFirstWayByWalk(lenMatr, optimum);
  return LexFirstWayOverMatrix(lenMatr, optimum);
}

// The tie rule over every pair, from the geometric path's least assignment (from scratch, the
// assignment took most of the time), each distance worked out from the points when it is read.
TWayArr SolveOverEveryPair(const std::vector<TPoint>& redPoints,
                           const std::vector<TPoint>& bluePoints, const GeometricAssignment& least,
                           const SolveOptions& options) {
  const AssignmentSolution optimum =
      SolveAssignmentFrom(redPoints, bluePoints, least.way, least.columnPotential);
  return LexFirstWayOverEveryPair(redPoints, bluePoints, optimum,
                                  TieRowsReport(options.progress, redPoints.size()));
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
    GeometricOutcome geometric = SolveGeometrically(redPoints, bluePoints, options);
    if (geometric.way) return geometric.way;
    if (geometric.least) {
      return SolveOverEveryPair(redPoints, bluePoints, *geometric.least, options);
    }
    if (n > kMaxMatrixPairs) return std::nullopt;
  }
  return SolveOverTheMatrix(redPoints, bluePoints);
}
