#include "solver/arithmetic/Distance.h"

#include <algorithm>
#include <cstdint>

#include "solver/arithmetic/ExtendedArithmetic.h"

namespace {

// Whether every coordinate lies in [-limit, limit).
bool Within(const std::vector<TPoint>& points, int32_t limit) {
  return std::all_of(points.begin(), points.end(), [limit](TPoint p) {
    return p.X >= -limit && p.X < limit && p.Y >= -limit && p.Y < limit;
  });
}

// Coordinates in [-2^30, 2^30) keep every difference below 2^31, so every squared distance
// below 2^63; in [-2^19, 2^19), every squared distance below 2^41.
constexpr int32_t kHalfTheRange = int32_t{1} << 30;
constexpr int32_t kSmallRange = int32_t{1} << 19;

// One row from element `from` on, in two passes, each simple enough to run at the processor's
// full rate: squares and their double square roots, then the test that the double root is the
// one rounding twice gives.
void FillRow(TPoint red, const std::vector<TPoint>& blue, size_t from, bool small,
             std::vector<uint64_t>& squared, std::vector<double>& row) {
  const size_t n = blue.size();
  for (size_t j = from; j < n; ++j) {
    const int64_t dx = static_cast<int64_t>(red.X) - blue[j].X;
    const int64_t dy = static_cast<int64_t>(red.Y) - blue[j].Y;
    squared[j] = static_cast<uint64_t>(dx * dx + dy * dy);
    row[j] = DoubleRoot(squared[j]);
  }
  if (small) {
    for (size_t j = from; j < n; ++j) {
      if (!SmallDoubleRootIsExtendedRoot(row[j])) row[j] = SqrtRoundedExactly(squared[j]);
    }
    return;
  }
  for (size_t j = from; j < n; ++j) {
    if (!DoubleRootIsExtendedRoot(squared[j], row[j])) {
      row[j] = extended_detail::SqrtRoundedNearRoot(squared[j], row[j]);
    }
  }
}

}  // namespace

DistanceRows::DistanceRows(const std::vector<TPoint>& red, const std::vector<TPoint>& blue)
    : red_(red),
      blue_(blue),
      fast_(Within(red, kHalfTheRange) && Within(blue, kHalfTheRange)),
      small_(fast_ && Within(red, kSmallRange) && Within(blue, kSmallRange)),
      squared_(fast_ ? blue.size() : 0) {}

void DistanceRows::Fill(size_t i, std::vector<double>& row, size_t from) const {
  row.resize(blue_.size());
  if (fast_) {
    FillRow(red_[i], blue_, from, small_, squared_, row);
    return;
  }
  for (size_t j = from; j < blue_.size(); ++j) row[j] = PointDistance(red_[i], blue_[j]);
}

TLenMatr BuildLenMatr(const std::vector<TPoint>& red, const std::vector<TPoint>& blue) {
  const DistanceRows rows(red, blue);
  TLenMatr lenMatr(red.size());
  for (size_t i = 0; i < red.size(); ++i) rows.Fill(i, lenMatr[i]);
  return lenMatr;
}

double WayLength(const TWayArr& way, const TLenMatr& lenMatr) {
  double total = 0.0;
  for (size_t i = 0; i < way.size(); ++i) {
    total = AddRounded(total, lenMatr[i][static_cast<size_t>(way[i])]);
  }
  return total;
}

double WayLength(const TWayArr& way, const std::vector<TPoint>& red,
                 const std::vector<TPoint>& blue) {
  double total = 0.0;
  for (size_t i = 0; i < way.size(); ++i) {
    total = AddRounded(total, PointDistance(red[i], blue[static_cast<size_t>(way[i])]));
  }
  return total;
}
