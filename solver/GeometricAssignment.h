#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/TPoint.h"
#include "solver/Ways.h"

// A least-total matching of red to blue points without the N x N distance matrix: memory in
// proportion to N times the candidates per point.
struct GeometricAssignment {
  TWayArr way;
  std::vector<double> rowPotential, columnPotential;
  size_t rounds = 0;  // pricing rounds
  size_t edges = 0;   // pairs the sparse search held at the end
};

// Candidates are each red point's k nearest blue points and each blue point's k nearest red
// points; the sparse assignment over them is then priced against every pair: a pair can
// undercut it only if its distance is below u[i] + v[j], so for red i only blue points within
// u[i] + max v need a look (a radius query). Pairs that undercut by more than rounding join
// and the search resumes, until none does; a row that reaches no free column gets more
// candidates. The potentials returned are feasible for every pair up to that rounding, which
// makes the way a least one.
GeometricAssignment SolveGeometricAssignment(const std::vector<TPoint>& red,
                                             const std::vector<TPoint>& blue, size_t k = 10);
