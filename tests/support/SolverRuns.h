#pragma once

#include "solver/Assignment.h"
#include "solver/BestWayWalk.h"
#include "solver/Distance.h"
#include "solver/LexFirstOptimalWay.h"
#include "tests/support/RandomTables.h"

// The solver's two rules run on their own, each from a fresh optimal assignment: the exact
// walk of N up to 10 and the tie-break within the tolerance of larger N.
inline TWayArr Walked(const TLenMatr& lenMatr) {
  return WalkBestWay(lenMatr, SolveAssignment(lenMatr));
}
inline TWayArr Walked(const PointTable& pairs) {
  return Walked(BuildLenMatr(pairs.red, pairs.blue));
}
inline TWayArr LexFirst(const TLenMatr& lenMatr) {
  return LexFirstOptimalWay(lenMatr, SolveAssignment(lenMatr));
}
inline TWayArr LexFirst(const PointTable& pairs) {
  return LexFirst(BuildLenMatr(pairs.red, pairs.blue));
}
