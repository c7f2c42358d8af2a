#include "solver/arithmetic/ExtendedArithmetic.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "solver/arithmetic/BitCast.h"

namespace {

int BitWidth(UInt128 value) {
  const uint64_t high = static_cast<uint64_t>(value >> 64);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<uint64_t>(value));
}

// `value` rounded to `bits` significant bits, to nearest, ties to even.
UInt128 RoundToSignificand(UInt128 value, int bits) {
  const int drop = BitWidth(value) - bits;
  if (drop <= 0) return value;
  const UInt128 unit = UInt128{1} << drop;
  const UInt128 rest = value & (unit - 1), half = unit >> 1;
  UInt128 kept = value - rest;
  if (rest > half || (rest == half && (kept & unit) != 0)) kept += unit;
  return kept;
}

// The largest q with q * q <= n, for n in [2^126, 2^128).
uint64_t FloorSqrt(UInt128 n) {
  // From a double estimate, good to about 2^12, raised above the root, one Newton step lands
  // on the root or one above it.
  const double estimate = std::sqrt(static_cast<double>(static_cast<uint64_t>(n >> 64))) * 0x1p32;
  const UInt128 start =
      std::min<UInt128>(static_cast<UInt128>(estimate) + (UInt128{1} << 14), UInt128{1} << 64);
  UInt128 q = (start + n / start) / 2;
  while (q * q > n) --q;
  return static_cast<uint64_t>(q);
}

}  // namespace

// Every case, with integers: the loaded value S, scaled by 4^shift into [2^126, 2^128), has
// a square root in [2^63, 2^64), so rounding that root to an integer is rounding to a 64-bit
// significand. An integer's square root is never halfway between integers, so the only tie
// is in the last rounding, to 53 bits.
namespace {

// Of the two doubles next to the midpoint that `hi` and the far side of `lo` share, the one
// with the even significand.
inline double EvenNeighbour(double hi, double lo) {
  const uint64_t bits = BitCast<uint64_t>(hi);
  if ((bits & 1) == 0) return hi;
  const bool awayFromZero = (lo > 0.0) == (hi > 0.0);
  return BitCast<double>(awayFromZero ? bits + 1 : bits - 1);
}

}  // namespace

double extended_detail::AddRoundedRarely(double hi, double lo) {
  if (lo == 0.0 || !std::isfinite(hi)) return hi;
  const int exponent = static_cast<int>((BitCast<uint64_t>(hi) & kExponentBits) >> 52);
  const double half = std::ldexp(1.0, std::max(exponent, 1) - 1076);
  const double shortOfHalf = half - std::fabs(lo);
  if (shortOfHalf > half * 0x1p-11 || shortOfHalf == 0.0) return hi;
  return EvenNeighbour(hi, lo);
}

double SqrtRoundedExactly(UInt128 value) {
  if (value == 0) return 0.0;
  const UInt128 loaded = RoundToSignificand(value, 64);
  const int shift = (128 - BitWidth(loaded)) / 2;
  const UInt128 scaled = loaded << (2 * shift);
  const uint64_t floor = FloorSqrt(scaled);
  const UInt128 remainder = scaled - static_cast<UInt128>(floor) * floor;
  const UInt128 root = static_cast<UInt128>(floor) + (remainder > floor ? 1 : 0);
  const UInt128 rounded = RoundToSignificand(root, 53);
  return std::ldexp(static_cast<double>(static_cast<uint64_t>(rounded >> 11)), 11 - shift);
}

double extended_detail::SqrtRoundedNearRoot(uint64_t value, double root) {
  const uint64_t bits = BitCast<uint64_t>(root);
  const double neighbour = BitCast<double>(RootRemainder(value, root) > 0 ? bits + 1 : bits - 1);
  if ((BitCast<uint64_t>(neighbour) & 0x000FFFFFFFFFFFFFu) != 0 &&
      DoubleRootIsExtendedRoot(value, neighbour)) {
    return neighbour;
  }
  return SqrtRoundedExactly(value);
}
