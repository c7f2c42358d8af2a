#pragma once

#include <limits>

// Sums and square roots are taken with a 64-bit significand and rounded once to double.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 64-bit-significand extended format");

// s + x computed in extended precision, rounded to the nearest double.
inline double AddRounded(double s, double x) {
  return static_cast<double>(static_cast<long double>(s) + static_cast<long double>(x));
}
