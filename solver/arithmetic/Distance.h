#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/TPoint.h"
#include "solver/Ways.h"
#include "solver/arithmetic/ExtendedArithmetic.h"

// The Euclidean distance between two points: the exact squared distance (128-bit integers),
// its square root in extended precision, rounded once to double.
inline double PointDistance(TPoint red, TPoint blue) {
  const int64_t sx = static_cast<int64_t>(red.X) - blue.X;
  const int64_t sy = static_cast<int64_t>(red.Y) - blue.Y;
  const uint64_t dx = static_cast<uint64_t>(sx < 0 ? -sx : sx);
  const uint64_t dy = static_cast<uint64_t>(sy < 0 ? -sy : sy);
  // Differences below 2^31 keep the square below 2^63; wider ones (coordinates near the
  // 32-bit limits) take the general way.
  if ((dx | dy) < (uint64_t{1} << 31)) [[likely]]
    return SqrtRounded(dx * dx + dy * dy);
  return SqrtRoundedExactly(static_cast<UInt128>(dx) * dx + static_cast<UInt128>(dy) * dy);
}

// The double square root of the squared distance in doubles: within 2^-50 of the distance, for
// tests with a margin that need no exact root.
inline double RoughDistance(TPoint a, TPoint b) {
  const double dx = static_cast<double>(a.X) - b.X;
  const double dy = static_cast<double>(a.Y) - b.Y;
  return std::sqrt(dx * dx + dy * dy);
}

// The distance matrix's rows one at a time, for searches that read a row at once but cannot
// hold the whole matrix: row i's element j is PointDistance(red[i], blue[j]), filled from
// element `from` on. The distance is symmetric, so with the colours changed over the rows are
// the matrix's columns.
class DistanceRows {
 public:
  DistanceRows(const std::vector<TPoint>& red, const std::vector<TPoint>& blue);
  size_t Size() const { return red_.size(); }
  void Fill(size_t i, std::vector<double>& row, size_t from = 0) const;

 private:
  const std::vector<TPoint>& red_;
  const std::vector<TPoint>& blue_;
  bool fast_, small_;  // how every squared distance may be taken (see Distance.cpp)
  mutable std::vector<uint64_t> squared_;
};

// LenMatr[i][j] = PointDistance(red[i], blue[j]).
TLenMatr BuildLenMatr(const std::vector<TPoint>& red, const std::vector<TPoint>& blue);

// The total length of the way: its distances summed for ascending red index, each addition
// in extended precision rounded to double.
double WayLength(const TWayArr& way, const TLenMatr& lenMatr);

// The total length of the way (as WayLength gives it) from the points themselves.
double WayLength(const TWayArr& way, const std::vector<TPoint>& red,
                 const std::vector<TPoint>& blue);
