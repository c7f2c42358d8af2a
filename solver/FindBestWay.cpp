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

// How the sparse tie rule takes a tie graph too large to hold (docs/performance.md, "Two
// clusters far apart"): found again through the trees up to an eighth of all pairs (only past
// 16,384 pairs is that more than can be held), past that its pairs of least reduced cost held
// and the rest read where a search reaches them, up to 17,000 x 17,000 pairs (where two
// clusters far apart take about as long either way); past both, the rule over every pair takes
// it. A graph that can be held is, however dense: a search reads a column's pairs in order of
// their reduced cost and stops at what it can afford, where the rule over every pair works out
// N distances at each step.
constexpr size_t kMostPairsBelowACut = size_t{17000} * 17000;
size_t MostPairsFoundAgain(size_t n) {
  return n * n / 8;
}
size_t MostPairsForTheSparseTieRule(size_t n) {
  return std::max(kMostPairsBelowACut, MostPairsFoundAgain(n));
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
  ties.maxFoundAgainPairs = MostPairsFoundAgain(n);
  ties.threads = options.threads;
  ties.progress = options.progress;
  outcome.way = LexFirstWayOverSparsePairs(redPoints, bluePoints, *outcome.least, ties);
  return outcome;
}

// The tie rule over the matrix, for tables too small for the geometric path or past its limits.
TWayArr SolveOverTheMatrix(const std::vector<TPoint>& redPoints,
                           const std::vector<TPoint>& bluePoints) {
  const TLenMatr lenMatr = BuildLenMatr(redPoints, bluePoints);
  // Which of several equally short ways comes back here is arbitrary, so it is handed on with its
  // potentials, not returned as it stands.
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
