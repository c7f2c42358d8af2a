#include "FindBestWay.h"

#include <new>

#include "Assignment.h"
#include "BestWayWalk.h"
#include "Distance.h"
#include "LexFirstOptimalWay.h"

TWayArr FindBestWay(const std::vector<TPoint>& redPoints, const std::vector<TPoint>& bluePoints) {
  if (redPoints.size() > kMaxPairs) throw std::bad_alloc();
  const TLenMatr lenMatr = BuildLenMatr(redPoints, bluePoints);
  const AssignmentSolution optimum = SolveAssignment(lenMatr);
  if (redPoints.size() <= kExactWalkLimit) return WalkBestWay(lenMatr, optimum);
  return LexFirstOptimalWay(lenMatr, optimum);
}
