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
    return SparseLexFirstOptimalWay(redPoints, bluePoints,
                                    SolveGeometricAssignment(redPoints, bluePoints, options));
  }
  const TLenMatr lenMatr = BuildLenMatr(redPoints, bluePoints);
  const AssignmentSolution optimum = SolveAssignment(lenMatr);
  if (redPoints.size() <= kExactWalkLimit) return WalkBestWay(lenMatr, optimum);
  return LexFirstOptimalWay(lenMatr, optimum);
}
