#include "solver/Distance.h"

#include <cmath>
#include <cstdint>

#include "solver/ExtendedArithmetic.h"

namespace {

__extension__ using UInt128 = unsigned __int128;

uint64_t AbsDifference(int32_t a, int32_t b) {
  int64_t d = static_cast<int64_t>(a) - static_cast<int64_t>(b);
  return static_cast<uint64_t>(d < 0 ? -d : d);
}

long double ToExtended(UInt128 value) {
  // Below 2^63 the hardware's signed conversion is exact and fast; larger values (only for
  // differences near the 32-bit range) take the library conversion, rounding to nearest.
  if (value < (UInt128{1} << 63)) return static_cast<long double>(static_cast<int64_t>(value));
  return static_cast<long double>(value);
}

}  // namespace

double PointDistance(TPoint red, TPoint blue) {
  const UInt128 dx = AbsDifference(red.X, blue.X);
  const UInt128 dy = AbsDifference(red.Y, blue.Y);
  const UInt128 squared = dx * dx + dy * dy;
  return static_cast<double>(std::sqrt(ToExtended(squared)));
}

TLenMatr BuildLenMatr(const std::vector<TPoint>& red, const std::vector<TPoint>& blue) {
  TLenMatr lenMatr(red.size());
  for (size_t i = 0; i < red.size(); ++i) {
    lenMatr[i].resize(blue.size());
    for (size_t j = 0; j < blue.size(); ++j) lenMatr[i][j] = PointDistance(red[i], blue[j]);
  }
  return lenMatr;
}
