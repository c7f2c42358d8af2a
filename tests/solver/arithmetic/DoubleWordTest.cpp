#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "solver/arithmetic/DoubleWord.h"
#include "tests/support/RandomTables.h"

namespace {

// The whole value, hi + lo, where long double can hold it.
long double Value(DoubleWord x) {
  return static_cast<long double>(x.ToDouble()) +
         static_cast<long double>((x - x.ToDouble()).ToDouble());
}

TEST(DoubleWord, KeepsWhatADoubleWouldLose) {
  const DoubleWord sum = DoubleWord(1.0) + 0x1p-80;
  EXPECT_EQ(sum.ToDouble(), 1.0) << "the double part is the value rounded to double";
  EXPECT_EQ((sum - 1.0).ToDouble(), 0x1p-80);
  EXPECT_GT(sum, DoubleWord(1.0));
  EXPECT_LT(DoubleWord(1.0) - 0x1p-80, DoubleWord(1.0));

  const double a = 1.0 + 0x1p-30;
  // (1 + 2^-30)^2 is 1 + 2^-29 + 2^-60; a plain double product would round the last term away.
  EXPECT_EQ((DoubleWord(a) * a - 1.0 - 0x1p-29).ToDouble(), 0x1p-60) << "the product is exact";
  EXPECT_EQ(Ldexp(DoubleWord(1.0) + 0x1p-80, 10) - 1024.0, DoubleWord(0x1p-70));
  EXPECT_EQ(Abs(DoubleWord(-3.0) - 0x1p-70), DoubleWord(3.0) + 0x1p-70);
}

TEST(DoubleWord, CarriesInfinityThroughItsOperations) {
  const DoubleWord infinity = DoubleWord::Infinity();
  EXPECT_EQ((infinity + 1.0).ToDouble(), std::numeric_limits<double>::infinity());
  // A rounding error derived from an infinite sum can become infinity minus infinity, which is
  // NaN; the chained step would expose one left behind.
  EXPECT_EQ((infinity - DoubleWord(1.0) + 0x1p-80).ToDouble(),
            std::numeric_limits<double>::infinity());
  EXPECT_EQ((infinity * 2.0).ToDouble(), std::numeric_limits<double>::infinity());
  EXPECT_LT(DoubleWord(1e300), infinity);
}

// Long double has a 64-bit significand on x86: a double-word result, good to about 2^-100,
// must then agree with the long double one to within its roundings (2^-64 each).
TEST(DoubleWord, AgreesWithSixtyFourBitArithmetic) {
  if (std::numeric_limits<long double>::digits < 64) GTEST_SKIP() << "long double is a double";
  TableRandom random(7);
  const auto next = [&] {
    // The integers stay below 2^30 and ldexp only shifts them, so operands are exact and a product
    // needs at most 60 bits.
    return std::ldexp(static_cast<double>(random.Between(-1000000000, 1000000000)),
                      random.Between(-40, 20));
  };
  for (int k = 0; k < 2000; ++k) {
    const double a = next(), b = next(), c = next();
    const long double sum = static_cast<long double>(a) + b + c;
    const long double product = static_cast<long double>(a) * b;
    const DoubleWord wordSum = DoubleWord(a) + DoubleWord(b) + c;
    const DoubleWord wordProduct = DoubleWord(a) * b;
    // Opposite signs can cancel to a tiny sum, so the error is measured against the operands'
    // magnitudes instead of the result.
    const long double sumScale =
        std::fabs(static_cast<long double>(a)) + std::fabs(b) + std::fabs(c);
    EXPECT_LE(std::fabs(Value(wordSum) - sum), sumScale * 0x1p-62L) << a << " " << b << " " << c;
    EXPECT_LE(std::fabs(Value(wordProduct) - product), std::fabs(product) * 0x1p-62L)
        << a << " " << b;
  }
}

}  // namespace
