#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/TPoint.h"
#include "solver/Ways.h"
#include "solver/arithmetic/Distance.h"

// The distances as the dense searches read them: a row at a time, or one pair. A type `Costs`
// gives
//   size_t Size() const;
//   const double* Row(size_t i) const;  the row's N distances, until the next call
//   const double* Column(size_t j, size_t from) const;  element k for the rows k >= from
//   double At(size_t i, size_t j) const;
// The matrix holds them all; the points work each row or column out when it is asked for, in
// memory in proportion to N, with the same distances (PointDistance), so either gives the same
// ways.
class MatrixCosts {
 public:
  explicit MatrixCosts(const TLenMatr& lenMatr) : lenMatr_(lenMatr) {}
  size_t Size() const { return lenMatr_.size(); }
  const double* Row(size_t i) const { return lenMatr_[i].data(); }
  const double* Column(size_t j, size_t from) const {
    column_.resize(lenMatr_.size());
    for (size_t k = from; k < lenMatr_.size(); ++k) column_[k] = lenMatr_[k][j];
    return column_.data();
  }
  double At(size_t i, size_t j) const { return lenMatr_[i][j]; }

 private:
  const TLenMatr& lenMatr_;
  mutable std::vector<double> column_;
};

class PointCosts {
 public:
  PointCosts(const std::vector<TPoint>& red, const std::vector<TPoint>& blue)
      : red_(red), blue_(blue), rows_(red, blue), columns_(blue, red) {}
  size_t Size() const { return red_.size(); }
  // A row asked for again in a row is not worked out again (the tie rule reads it twice).
  const double* Row(size_t i) const {
    if (rowIndex_ != i) rows_.Fill(i, row_);
    rowIndex_ = i;
    return row_.data();
  }
  const double* Column(size_t j, size_t from) const {
    columns_.Fill(j, column_, from);
    return column_.data();
  }
  double At(size_t i, size_t j) const { return PointDistance(red_[i], blue_[j]); }

 private:
  const std::vector<TPoint>& red_;
  const std::vector<TPoint>& blue_;
  DistanceRows rows_, columns_;
  mutable std::vector<double> row_, column_;
  mutable size_t rowIndex_ = SIZE_MAX;
};
