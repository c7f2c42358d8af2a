#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/arithmetic/DoubleWord.h"
#include "solver/places/PointGroups.h"
#include "solver/places/Transportation.h"

// A pair of places as the tie rule over places holds it: the other place (blue for a red
// place's pairs, red for a blue place's), the flow between them (in the red place's list only)
// and their distance.
struct PlacePair {
  uint32_t place;
  int32_t flow;
  double cost;
};

// Pairs of places held at most (each twice, by red and by blue place, 16 bytes each): 512 MB.
inline constexpr size_t kMaxPlaceTiePairs = size_t{1} << 24;

// The pairs of places that a way within the tie budget can use, by red place and by blue place,
// each list in ascending order of the other place, and where the rule starts: the least flow on
// them, potentials feasible for every pair in double-word precision, the budget, and `gap`,
// the flow's reduced costs summed (how far its total can lie above the least).
struct PlaceTieGraph {
  std::vector<std::vector<PlacePair>> byRed, byBlue;
  std::vector<DoubleWord> rowPotential, columnPotential;
  DoubleWord budget = 0.0, gap = 0.0;
};

// The graph of a least flow between the places of `n` red and blue points. Only pairs whose
// reduced cost fits in the budget can carry a way within it: where the problem's every pair is
// at hand (`problem`), they are looked at all; otherwise a tree of the blue places weighted by
// their potentials finds them, as it does for points. None past kMaxPlaceTiePairs.
std::optional<PlaceTieGraph> BuildPlaceTieGraph(const PointGroups& red, const PointGroups& blue,
                                                const LeastFlow& flow, size_t n,
                                                const Transportation* problem);
