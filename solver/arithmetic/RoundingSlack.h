#pragma once

#include <cmath>

#include "solver/arithmetic/DoubleWord.h"

// How far the double-precision arithmetic of the searches can be off, each bound in one place.
// A double rounds by at most 2^-53 of its magnitude.

// A reduced cost cost - u - v worked out in doubles, from potentials that are themselves
// rounded: within this of zero it may be zero exactly. The two subtractions and the cost's own
// rounding make three roundings of 2^-53 of the magnitudes, doubled for the potentials'.
inline double ReducedCostSlack(double cost, double u, double v) {
  return (std::fabs(cost) + std::fabs(u) + std::fabs(v)) * 0x1p-51;
}

// The same for the tight pairs that a search starts from, whose potentials come straight from
// a solved matching: the subtractions' rounding alone.
inline double TightPairSlack(double cost, double u, double v) {
  return (std::fabs(cost) + std::fabs(u) + std::fabs(v)) * 0x1p-52;
}

// Double-word potentials of magnitude M copied into doubles, to rule pairs out before any
// double-word arithmetic: a reduced cost from the copies is off by three roundings of at most
// 2^-53 M, and a path's cost, a double-word sum so far plus one such reduced cost, by no more;
// 2^-49 M leaves room to spare. The magnitude grows as the potentials move.
class DoubleCopySlack {
 public:
  DoubleCopySlack() = default;
  explicit DoubleCopySlack(DoubleWord magnitude) { Set(magnitude); }
  // Every potential moved by at most `by`.
  void Grow(DoubleWord by) { Set(magnitude_ + 2.0 * by); }
  double Value() const { return slack_; }

 private:
  void Set(DoubleWord magnitude) {
    magnitude_ = magnitude;
    slack_ = Ldexp(magnitude_, -49).ToDouble();
  }

  DoubleWord magnitude_ = 0.0;
  double slack_ = 0.0;
};
