#include "solver/FindBestWay.h"

#include <new>

#include "solver/Assignment.h"
#include "solver/BestWayWalk.h"
#include "solver/Distance.h"
#include "solver/LexFirstOptimalWay.h"
#include "solver/SparseLexFirst.h"

TWayArr FindBestWay(const std::vector<TPoint>& redPoints, const std::vector<TPoint>& bluePoints,
                    const std::function<void(const GeometricProgress&)>& progress) {
  if (redPoints.size() > kMaxPairs) throw std::bad_alloc();
  if (redPoints.size() >= kGeometricFrom) {
    GeometricOptions options;
    options.progress = progress;
    // Where the matrix could do it, a tie graph of more than 64 pairs a point goes there: its
    // search would cost the matrix's N^3 in slower arithmetic.
    const size_t n = redPoints.size();
    const size_t maxTiePairs = n <= kMaxMatrixPairs ? 64 * n : static_cast<size_t>(-1);
    try {
      return SparseLexFirstOptimalWay(redPoints, bluePoints,
                                      SolveGeometricAssignment(redPoints, bluePoints, options),
                                      maxTiePairs);
    } catch (const std::bad_alloc&) {
      if (redPoints.size() > kMaxMatrixPairs) throw;
    }
  }
  if (redPoints.size() > kMaxMatrixPairs) throw std::bad_alloc();
  const TLenMatr lenMatr = BuildLenMatr(redPoints, bluePoints);
  const AssignmentSolution optimum = SolveAssignment(lenMatr);
  if (redPoints.size() <= kExactWalkLimit) return WalkBestWay(lenMatr, optimum);
  return LexFirstOptimalWay(lenMatr, optimum);
}
