#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/Ways.h"
#include "solver/places/PointGroups.h"

// The transportation problem between places: supply[r] red points at red place r, demand[s]
// blue points at blue place s (the two add up to the same), a unit from r to s costing
// cost[r * blues + s].
struct Transportation {
  size_t reds = 0, blues = 0;
  std::vector<double> cost;
  std::vector<int32_t> supply, demand;

  double Cost(size_t r, size_t s) const { return cost[r * blues + s]; }
};

// The problem between the places of two point sets, each place supplying or asking for its
// points.
Transportation TransportationBetween(const PointGroups& red, const PointGroups& blue);

// A least flow between places: the units on each pair that carries some, by red place then
// blue place, and potentials feasible for every pair up to their double rounding
// (u[r] + v[s] <= cost), tight on the pairs with flow.
struct FlowPair {
  uint32_t red, blue;
  int32_t units;
};
struct LeastFlow {
  std::vector<FlowPair> pairs;
  std::vector<double> rowPotential, columnPotential;
};

// Successive shortest paths over the dense residual graph in double precision, from potentials
// under which each place's nearest pair is tight and a greedy flow over the tight pairs (which
// is the whole flow where all red or all blue points share one place). Each search costs
// reds x blues.
LeastFlow SolveTransportation(const Transportation& problem);

// The same through the points themselves, as the geometric path matches them (its cost grows
// with N log N where the search over places costs a pass over every pair of places for each
// path): the red and blue points of each place paired with each other as far as they go, the
// rest matched, and the flow their pairs make between the places. None where the geometric
// path passes its limits. `threads` share out its work.
std::optional<LeastFlow> FlowThroughThePoints(const PointGroups& red, const PointGroups& blue,
                                              size_t threads = 1);
