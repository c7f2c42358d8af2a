#include "solver/FindBestWay.h"

#include <new>

#include "solver/Assignment.h"
#include "solver/BestWayWalk.h"
#include "solver/Distance.h"
#include "solver/LexFirstOptimalWay.h"

TWayArr FindBestWay(const std::vector<TPoint>& redPoints, const std::vector<TPoint>& bluePoints) {
  if (redPoints.size() > kMaxPairs) throw std::bad_alloc();
  const TLenMatr lenMatr = BuildLenMatr(redPoints, bluePoints);
  const AssignmentSolution optimum = SolveAssignment(lenMatr);
  if (redPoints.size() <= kExactWalkLimit) return WalkBestWay(lenMatr, optimum);
  return LexFirstOptimalWay(lenMatr, optimum);
}
