#pragma once

#include <cmath>
#include <limits>

// A real number as the unevaluated sum of two doubles (hi the nearest double to the value, lo
// the rest), for the potentials and bounds of the matching: about 106 bits of significand
// from double operations alone, so the results are the same on every processor. Each
// operation's relative error is below 2^-100 (Joldes, Muller and Popescu, 2017: 3 * 2^-106
// for a sum, 2 * 2^-106 for a sum with a double, 1.5 * 2^-106 for a product with a double),
// far inside the 2^-64 per operation that the solver's rounding bounds allow for. Magnitudes
// stay far below 2^995, where splitting a double for the product would overflow.
class DoubleWord {
 public:
  constexpr DoubleWord() = default;
  constexpr DoubleWord(double value) : hi_(value) {}  // NOLINT: a double is an DoubleWord

  static constexpr DoubleWord Infinity() {
    return DoubleWord(std::numeric_limits<double>::infinity());
  }

  double ToDouble() const { return hi_; }

  friend DoubleWord operator+(DoubleWord x, DoubleWord y) {
    const auto [sh, sl] = TwoSum(x.hi_, y.hi_);
    if (!std::isfinite(sh)) return DoubleWord(sh);
    const auto [th, tl] = TwoSum(x.lo_, y.lo_);
    const auto [vh, vl] = FastTwoSum(sh, sl + th);
    return Normalized(vh, tl + vl);
  }
  friend DoubleWord operator+(DoubleWord x, double y) {
    const auto [sh, sl] = TwoSum(x.hi_, y);
    if (!std::isfinite(sh)) return DoubleWord(sh);
    return Normalized(sh, x.lo_ + sl);
  }
  friend DoubleWord operator+(double x, DoubleWord y) { return y + x; }
  friend DoubleWord operator-(DoubleWord x) { return DoubleWord(-x.hi_, -x.lo_); }
  friend DoubleWord operator-(DoubleWord x, DoubleWord y) { return x + -y; }
  friend DoubleWord operator-(DoubleWord x, double y) { return x + -y; }
  friend DoubleWord operator-(double x, DoubleWord y) { return -y + x; }
  DoubleWord& operator+=(DoubleWord y) { return *this = *this + y; }
  DoubleWord& operator-=(DoubleWord y) { return *this = *this - y; }

  friend DoubleWord operator*(DoubleWord x, double y) {
    const auto [ch, cl] = TwoProduct(x.hi_, y);
    if (!std::isfinite(ch)) return DoubleWord(ch);
    const auto [th, tl] = FastTwoSum(ch, x.lo_ * y);
    return Normalized(th, tl + cl);
  }
  friend DoubleWord operator*(double x, DoubleWord y) { return y * x; }

  // Exact: both parts scale by a power of two (no underflow at the solver's magnitudes).
  friend DoubleWord Ldexp(DoubleWord x, int exponent) {
    return DoubleWord(std::ldexp(x.hi_, exponent), std::ldexp(x.lo_, exponent));
  }
  friend DoubleWord Abs(DoubleWord x) { return x.hi_ < 0.0 ? -x : x; }

  // The representation is unique (hi is the value rounded to double), so the order is that of
  // hi, then of lo.
  friend bool operator==(DoubleWord x, DoubleWord y) { return x.hi_ == y.hi_ && x.lo_ == y.lo_; }
  friend bool operator<(DoubleWord x, DoubleWord y) {
    return x.hi_ < y.hi_ || (x.hi_ == y.hi_ && x.lo_ < y.lo_);
  }
  friend bool operator>(DoubleWord x, DoubleWord y) { return y < x; }
  friend bool operator<=(DoubleWord x, DoubleWord y) { return !(y < x); }
  friend bool operator>=(DoubleWord x, DoubleWord y) { return !(x < y); }

 private:
  struct Pair {
    double hi, lo;
  };

  constexpr DoubleWord(double hi, double lo) : hi_(hi), lo_(lo) {}

  static Pair TwoSum(double a, double b) {
    const double s = a + b;
    const double t = s - a;
    return {s, (a - (s - t)) + (b - t)};
  }
  // Exact when |a| >= |b| or a is zero.
  static Pair FastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
  }
  static DoubleWord Normalized(double hi, double lo) {
    const auto [h, l] = FastTwoSum(hi, lo);
    return DoubleWord(h, l);
  }
  // Veltkamp's split and Dekker's product: exact without a fused multiply-add.
  static Pair Split(double a) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double high = c - (c - a);
    return {high, a - high};
  }
  static Pair TwoProduct(double a, double b) {
    const double p = a * b;
    const auto [ah, al] = Split(a);
    const auto [bh, bl] = Split(b);
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
  }

  double hi_ = 0.0;
  double lo_ = 0.0;
};
