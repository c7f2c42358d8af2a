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
  // Where the matrix could do it, a tie graph of more than 64 pairs a point goes there: its
  // search would cost the matrix's N^3 in slower arithmetic.
  const size_t n = redPoints.size();
  SparseTieOptions ties;
  ties.maxPairs = n <= kMaxMatrixPairs ? 64 * n : static_cast<size_t>(-1);
  ties.threads = options.threads;
  ties.progress = options.progress;
  outcome.way = LexFirstWayOverSparsePairs(redPoints, bluePoints, *outcome.least, ties);
  return outcome;
}

// The tie rule over the matrix, from a least assignment: the geometric path's where it has one
// (most of the matrix path's time is otherwise the assignment), else the matrix's own.
TWayArr SolveOverTheMatrix(const std::vector<TPoint>& redPoints,
                           const std::vector<TPoint>& bluePoints,
                           const std::optional<GeometricAssignment>& least = std::nullopt) {
  const TLenMatr lenMatr = BuildLenMatr(redPoints, bluePoints);
  const AssignmentSolution optimum =
      least ? SolveAssignmentFrom(lenMatr, least->way, least->columnPotential)
            : SolveAssignment(lenMatr);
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
    GeometricOutcome geometric = SolveGeometrically(redPoints, bluePoints, options);
    if (geometric.way || n > kMaxMatrixPairs) return geometric.way;
    return SolveOverTheMatrix(redPoints, bluePoints, geometric.least);
  }
  return SolveOverTheMatrix(redPoints, bluePoints);
}
