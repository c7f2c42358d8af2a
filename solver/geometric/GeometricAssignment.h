#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "geometry/TPoint.h"
#include "solver/Ways.h"

// A least-total matching of red to blue points without the N x N distance matrix: memory in
// proportion to N times the candidates per point.
struct GeometricAssignment {
  TWayArr way;
  std::vector<double> rowPotential, columnPotential;
  size_t rounds = 0;  // pricing rounds
  size_t edges = 0;   // pairs the sparse search held at the end
};

// Where a solve has got to, after each pricing round, and now and then in the tie rule.
struct GeometricProgress {
  size_t points = 0;   // of each colour at the level being solved
  size_t round = 0;    // pricing rounds at that level
  size_t priced = 0;   // pairs whose reduced cost the pricing has worked out, all levels
  size_t tieRows = 0;  // once the tie rule has begun: the rows it has settled, of `points`
};

// What a tie rule's `settled` report of the rows it has settled tells `progress`, if any.
inline std::function<void(size_t)> TieRowsReport(
    const std::function<void(const GeometricProgress&)>& progress, size_t points) {
  if (!progress) return {};
  return [progress, points](size_t rows) {
    GeometricProgress report;
    report.points = points;
    report.tieRows = rows;
    progress(report);
  };
}

// Candidate pairs held at most (4 bytes each once past 2^25 of them): 256 MB.
inline constexpr size_t kMaxCandidatePairs = size_t{1} << 26;

struct GeometricOptions {
  size_t candidates = 10;  // nearest points of the other colour per point
  size_t coarsest = 512;   // point sets up to this size are solved over all pairs
  size_t threads = 1;      // that share out the work; the answer is the same for any number
  std::function<void(const GeometricProgress&)> progress;
};

// Solved level by level: every second point of each colour along a Hilbert curve makes the next
// coarser level, down to `coarsest` points, which are solved over all pairs. A finer level
// starts from the coarser one's potentials, carried over to every point (each blue point's
// potential the largest that keeps its pairs with the coarse red points feasible, each red
// point's the largest then feasible for every pair), so that it starts near its answer.
// Its candidates are each point's k nearest points of the other colour, each red point's best
// few under those potentials, the pairs that the coarse matching's pairs stand for, and the
// blue points nearest to where the coarse matching sends its stand-in. The sparse assignment
// over them is then priced against every pair: a pair can undercut it only if its distance is
// below u[i] + v[j], which a tree of boxes, each with the largest column potential inside and a
// plane fitted to them, answers without looking at most pairs. Pairs that undercut by more than
// rounding join and the search resumes, until none does; a row that reaches no free column gets
// the free columns nearest to it. The potentials returned are feasible for every pair up to
// that rounding, which makes the way a least one. None when the candidate pairs would pass
// kMaxCandidatePairs.
std::optional<GeometricAssignment> SolveGeometricAssignment(const std::vector<TPoint>& red,
                                                            const std::vector<TPoint>& blue,
                                                            const GeometricOptions& options = {});
