#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/TPoint.h"

// The points of one colour in square cells of one size, about two points a cell, for the
// questions a sparse matching asks: which points lie nearest to a place, and which lie within
// a weighted reach of it. Distances are compared as exact squared distances.
class PointGrid {
 public:
  explicit PointGrid(const std::vector<TPoint>& points);

  // The indices of the k points nearest to `place` (all of them if there are fewer), nearest
  // first, equally near ones by index.
  std::vector<size_t> Nearest(TPoint place, size_t k) const;

  // Gives each point a weight, for WithinWeightedReach: kept as the largest weight of each cell
  // and of each block of 2^l x 2^l cells.
  void SetWeights(const std::vector<double>& weight);

  // Every point p with distance(place, p) < base + weight[p], and perhaps some others: blocks
  // whose nearest edge lies at least base plus their largest weight away are passed over, so a
  // query costs about the blocks near the place when the weights vary slowly.
  std::vector<size_t> WithinWeightedReach(TPoint place, double base) const;

  // The k points (fewer if there are fewer) of least distance(place, p) - weight[p], with that
  // figure, least first: best first over the blocks, each bounded by its nearest edge less its
  // largest weight.
  std::vector<std::pair<double, size_t>> LeastWeighted(TPoint place, size_t k) const;

 private:
  int64_t CellColumn(int64_t x) const;
  int64_t CellRow(int64_t y) const;
  // Appends the points of the cells in the ring of Chebyshev radius `ring` around cell (cx, cy).
  void AppendRing(int64_t cx, int64_t cy, int64_t ring, std::vector<size_t>& out) const;

  const std::vector<TPoint>& points_;
  int64_t left_ = 0, bottom_ = 0;  // the lowest coordinates
  int64_t cellSize_ = 1;
  int64_t columns_ = 1, rows_ = 1;
  std::vector<uint32_t> cellStart_;  // cell c holds order_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<uint32_t> order_;
  // largest_[l][y * width + x]: the largest weight in block (x, y) of level l; level 0 is cells.
  std::vector<std::vector<double>> largest_;
  std::vector<int64_t> levelColumns_;
  std::vector<double> weight_;

  // How near the place is to block (x, y) of `level`, from below.
  double BlockDistance(TPoint place, size_t level, int64_t x, int64_t y) const;
  void Descend(TPoint place, double base, size_t level, int64_t x, int64_t y,
               std::vector<size_t>& out) const;
};
