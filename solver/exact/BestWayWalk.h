#pragma once

#include "solver/Ways.h"
#include "solver/dense/Assignment.h"

// Exactly the way that storing and measuring all N! ways would choose (the first way, in
// lexicographic order, whose total as WayLength computes it is least), found by walking the
// ways depth first in that order and skipping every subtree that cannot hold a winner.
// `start` is any optimal assignment; its potentials give the bounds.
TWayArr LexFirstWayByWalk(const TLenMatr& lenMatr, const AssignmentSolution& start);
