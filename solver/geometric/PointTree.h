#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/TPoint.h"

// The points of one colour in a tree of boxes (each box split at the median of its longer
// side, down to a few points a leaf), for the questions a sparse matching asks: which points
// lie nearest to a place, and which lie within a weighted reach of it. The boxes follow the
// points however they crowd, so clusters far apart cost no more than an even spread.
// Distances are compared as exact squared distances.
class PointTree {
 public:
  explicit PointTree(const std::vector<TPoint>& points);

  // The indices of the k points nearest to `place` (all of them if there are fewer), nearest
  // first, equally near ones by index.
  std::vector<size_t> Nearest(TPoint place, size_t k) const;

  // Gives each point a weight, for the weighted questions: kept as the largest weight in
  // each box, and as a plane fitted to the box's weights with the most any weight lies above
  // it. (Potentials of a matching tilt like distances: over a box far from the place, the
  // plane shows its least distance less weight far more closely than the largest weight
  // does.)
  void SetWeights(const std::vector<double>& weight);

  // Every point p with distance(place, p) < base + weight[p], and perhaps some others within
  // rounding of it: boxes that cannot hold such a point are passed over, so a query costs about
  // the boxes near the place when the weights vary slowly.
  std::vector<size_t> WithinWeightedReach(TPoint place, double base) const;

  // The k points (fewer if there are fewer) of least distance(place, p) - weight[p], with that
  // weighted distance, least first: the boxes are searched by the bound their weights give.
  std::vector<std::pair<double, size_t>> LeastWeighted(TPoint place, size_t k) const;

 private:
  struct Node {
    uint32_t begin, end;  // its points: place_[begin .. end)
    uint32_t second;      // the second child; the first follows its parent; 0 for a leaf
    int32_t left, bottom, right, top;
  };

  void Build(uint32_t begin, uint32_t end);
  void Descend(TPoint place, double base, uint32_t node, std::vector<size_t>& out) const;
  // How near the place is to the node's box, from below.
  double BoxDistance(TPoint place, const Node& node) const;
  // The least distance(place, p) - weight[p] over the node's points, from below; the cheaper
  // of its two bounds alone once that reaches `enough`.
  double WeightedBound(TPoint place, uint32_t id, double enough) const;
  void FitPlane(uint32_t id);

  // weight ~ slopeX * (x - centreX) + slopeY * (y - centreY) over a node's points, none more
  // than `lift` above it.
  struct Plane {
    double centreX, centreY, slopeX, slopeY, lift;
  };

  std::vector<TPoint> place_;     // the points in the tree's order
  std::vector<uint32_t> index_;   // place_[k] is point index_[k]
  std::vector<double> weight_;    // of place_[k]
  std::vector<double> heaviest_;  // the largest weight in each node's box
  std::vector<Plane> planes_;     // of each node
  std::vector<Node> nodes_;       // in preorder
};
