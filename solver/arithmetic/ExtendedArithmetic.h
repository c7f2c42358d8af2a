#pragma once

#include <cmath>
#include <cstdint>

#include "solver/arithmetic/BitCast.h"

// The distances and the totals are what arithmetic with a 64-bit significand (rounding to
// nearest even) gives when each result is then rounded to the nearest double. These routines
// give exactly that in double precision and integers alone, so every processor computes the
// same bits, whatever its long double is.

__extension__ using UInt128 = unsigned __int128;

namespace extended_detail {

constexpr uint64_t kExponentBits = 0x7FF0000000000000u;

// The rare cases of AddRounded: sums below 2^-969 (where half a unit is not a normal double),
// infinities, and sums within half a 64-bit unit of a midpoint.
double AddRoundedRarely(double hi, double lo);

}  // namespace extended_detail

// s + x rounded to a 64-bit significand, then to double. The exact sum is hi + lo (TwoSum);
// the two roundings differ from one only when the exact sum lies within half a 64-bit unit of
// a midpoint between doubles but not on it, 0 < half - |lo| <= 2^-11 half (half: half a unit
// of hi): the first rounding lands on the midpoint, the second goes to the even neighbour.
// (On the midpoint, common where both operands have one exponent, TwoSum has already taken
// the even one.) Below a power of two the gap is half as wide, but there the even neighbour
// of any midpoint is the power of two itself, `hi`, which is what a sum so near it gives
// either way; so half a unit above hi serves throughout.
inline double AddRounded(double s, double x) {
  const double hi = s + x;
  const double t = hi - s;
  const double lo = (s - (hi - t)) + (x - t);
  const uint64_t exponent = BitCast<uint64_t>(hi) & extended_detail::kExponentBits;
  const double half = BitCast<double>(exponent - (uint64_t{53} << 52));
  const double shortOfHalf = half - std::fabs(lo);  // exact wherever it matters (Sterbenz)
  if (exponent > (uint64_t{53} << 52) && (shortOfHalf > half * 0x1p-11 || shortOfHalf == 0.0))
      [[likely]] {
    return hi;
  }
  return extended_detail::AddRoundedRarely(hi, lo);
}

// The square root of a non-negative integer below 2^127: the integer rounded to a 64-bit
// significand (exact below 2^64), its square root rounded to a 64-bit significand, that
// rounded to double. Any such integer, with integers alone.
double SqrtRoundedExactly(UInt128 value);

// Whether `root`, the double square root of `value` (below 2^63, converted to double), is
// also what rounding twice gives. The hardware's square root of the value as a double is
// correctly rounded, or one unit off where the double had to round the value. With
// root = M 2^e (M the 53-bit significand), R = value 4^-e - M^2, exact modulo 2^64 and below
// 2^55 in magnitude, tells how far the true root lies from M 2^e. The root is within half a
// 64-bit unit of a midpoint M +- 1/2 only if |R| lies within 2^43 of M; below that `root` is
// the double nearest the true root, and no midpoint lies between, so rounding twice gives it
// too. About one value in 500 fails the test. A `root` that is a power of two needs no more
// care: with the true root below it, it comes only from a value that rounds to a power of
// four, whose root lies within an eighth of a unit of it; and a midpoint next to a power of
// two rounds to the power of two.
namespace extended_detail {

inline uint64_t Significand(double root) {
  return (BitCast<uint64_t>(root) & 0x000FFFFFFFFFFFFFu) | (uint64_t{1} << 52);
}

// R for a root of `value` (below 2^63) as DoubleRootIsExtendedRoot takes it.
inline int64_t RootRemainder(uint64_t value, double root) {
  const uint64_t significand = Significand(root);
  const int scale = 2 * (1075 - static_cast<int>(BitCast<uint64_t>(root) >> 52));  // -2e
  const uint64_t scaled = scale < 64 ? value << scale : 0;  // scale: 42 to 104, or more for 0
  return static_cast<int64_t>(scaled - significand * significand);
}

inline bool RemainderIsSmall(int64_t r, double root) {
  const uint64_t distance = static_cast<uint64_t>(r < 0 ? -r : r);
  return distance + (uint64_t{1} << 43) < Significand(root);
}

}  // namespace extended_detail

inline bool DoubleRootIsExtendedRoot(uint64_t value, double root) {
  return extended_detail::RemainderIsSmall(extended_detail::RootRemainder(value, root), root);
}

// The same test for a value below 2^41, whose root is below 2^20.5: value 4^-e is then a
// multiple of 2^64, and R = -M^2 modulo 2^64 depends on the root alone.
inline bool SmallDoubleRootIsExtendedRoot(double root) {
  const uint64_t significand = extended_detail::Significand(root);
  return extended_detail::RemainderIsSmall(-static_cast<int64_t>(significand * significand), root);
}

inline double DoubleRoot(uint64_t value) {
  return std::sqrt(static_cast<double>(static_cast<int64_t>(value)));
}

namespace extended_detail {

// SqrtRounded where the double root fails the test: above 2^53, where the value as a double is
// itself rounded, the root is often one unit off (one value in six near 10^16), and then the
// neighbour on the true root's side (R's sign) passes the same test. A neighbour that is a power
// of two is left to the exact way, as the test's reasoning about powers of two holds for a
// hardware root only.
double SqrtRoundedNearRoot(uint64_t value, double root);

}  // namespace extended_detail

// SqrtRoundedExactly for an integer below 2^63, fast.
inline double SqrtRounded(uint64_t value) {
  const double root = DoubleRoot(value);
  return DoubleRootIsExtendedRoot(value, root) ? root
                                               : extended_detail::SqrtRoundedNearRoot(value, root);
}
