#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/Ways.h"
#include "solver/arithmetic/DoubleWord.h"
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

// A least flow (flow[r * blues + s] units from r to s) with potentials feasible for every pair
// in double-word precision (u[r] + v[s] <= cost, up to its rounding); `gap`, the flow's reduced
// costs summed, is how far its total can lie above the least.
struct TransportationSolution {
  std::vector<int32_t> flow;
  std::vector<DoubleWord> rowPotential, columnPotential;
  DoubleWord gap = 0.0;
};

// Successive shortest paths over the dense residual graph in double precision, from potentials
// under which each place's nearest pair is tight and a greedy flow over the tight pairs (which
// is the whole flow where all red or all blue points share one place); the potentials are then
// made feasible in double-word precision. Each search costs reds x blues.
TransportationSolution SolveTransportation(const Transportation& problem);

// The same from a least matching of the points themselves (a way, and potentials feasible for
// every pair of points up to their rounding), as the geometric path finds one: the flow its
// pairs make between the places, each place's potential the largest of its points'.
TransportationSolution TransportationFromWay(const Transportation& problem, const PointGroups& red,
                                             const PointGroups& blue, const TWayArr& way,
                                             const std::vector<double>& rowPotential,
                                             const std::vector<double>& columnPotential);
