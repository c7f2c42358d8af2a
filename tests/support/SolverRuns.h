#pragma once

#include "solver/arithmetic/Distance.h"
#include "solver/dense/Assignment.h"
#include "solver/dense/LexFirstOptimalWay.h"
#include "solver/exact/BestWayWalk.h"
#include "tests/support/RandomTables.h"

// The solver's two rules run on their own, each from a fresh optimal assignment: the exact
// walk of N up to 10 and the tie-break within the tolerance of larger N.
inline TWayArr Walked(const TLenMatr& lenMatr) {
  return LexFirstWayByWalk(lenMatr, SolveAssignment(lenMatr));
}
inline TWayArr Walked(const PointTable& pairs) {
  return Walked(BuildLenMatr(pairs.red, pairs.blue));
}
inline TWayArr LexFirst(const TLenMatr& lenMatr) {
  return LexFirstWayOverMatrix(lenMatr, SolveAssignment(lenMatr));
}
inline TWayArr LexFirst(const PointTable& pairs) {
  return LexFirst(BuildLenMatr(pairs.red, pairs.blue));
}
