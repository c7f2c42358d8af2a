#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "solver/arithmetic/BitCast.h"
#include "solver/arithmetic/ExtendedArithmetic.h"

// The routines against the processor's own 64-bit-significand arithmetic, where long double
// is that format (x86): identical bits on every operand. Elsewhere the known answers below,
// taken from it, stand in.

namespace {

constexpr bool kHasX87LongDouble = std::numeric_limits<long double>::digits == 64;

double X87Sum(double s, double x) {
  return static_cast<double>(static_cast<long double>(s) + static_cast<long double>(x));
}

double X87Sqrt(UInt128 value) {
  return static_cast<double>(std::sqrt(static_cast<long double>(value)));
}

std::string Hex(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

std::string Decimal(UInt128 value) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return digits;
}

// A double with a random significand and an exponent in [low, high], of either sign.
double RandomDouble(std::mt19937_64& random, int low, int high, bool negativeToo = true) {
  const double significand = 1.0 + std::ldexp(static_cast<double>(random() >> 12), -52);
  const int exponent = std::uniform_int_distribution<int>(low, high)(random);
  const double value = std::ldexp(significand, exponent);
  return negativeToo && (random() & 1) ? -value : value;
}

double Ulp(double value) {
  return std::nextafter(std::fabs(value), std::numeric_limits<double>::infinity()) -
         std::fabs(value);
}

struct SumFamily {
  const char* name;
  // Fills `out` with operand pairs.
  std::function<void(std::mt19937_64&, std::vector<std::pair<double, double>>&)> make;
  size_t rounds;
};

// s and an x that puts s + x on, or a few units of x off, the midpoint between s and its
// neighbour, with x's own unit anywhere from half the midpoint's to 2^-60 of it: the sums
// where rounding twice and rounding once part.
void NearMidpoints(std::mt19937_64& random, std::vector<std::pair<double, double>>& out) {
  const double s = RandomDouble(random, -20, 40);
  const bool below = random() & 1;
  const double gap = below && std::fabs(s) == std::ldexp(1.0, std::ilogb(s)) ? Ulp(s) / 2 : Ulp(s);
  const double direction = (s > 0) != below ? 1.0 : -1.0;
  const int fine = std::uniform_int_distribution<int>(1, 60)(random);
  for (int k = -3; k <= 3; ++k) {
    const double x = direction * (gap / 2 + k * std::ldexp(gap, -fine));
    out.push_back({s, x});
    out.push_back({x, s});
  }
}

// Totals as a way's length grows: a running sum plus a distance.
void RunningTotals(std::mt19937_64& random, std::vector<std::pair<double, double>>& out) {
  double total = 0.0;
  for (int i = 0; i < 100; ++i) {
    const double distance = std::sqrt(static_cast<double>(random() >> 20));
    out.push_back({total, distance});
    total = X87Sum(total, distance);
  }
}

void Mixed(std::mt19937_64& random, std::vector<std::pair<double, double>>& out) {
  const int e = std::uniform_int_distribution<int>(-1000, 1000)(random);
  const int spread = std::uniform_int_distribution<int>(0, 70)(random);
  out.push_back({RandomDouble(random, e, e), RandomDouble(random, e - spread, e)});
}

// Near the ends of the range: subnormal and tiny sums, and sums at the edge of overflow.
void RangeEnds(std::mt19937_64& random, std::vector<std::pair<double, double>>& out) {
  const double tiny = std::ldexp(static_cast<double>(random() >> 11), -1074 - 20);
  out.push_back({tiny, RandomDouble(random, -1074, -1000)});
  const double top = std::numeric_limits<double>::max();
  const int fine = std::uniform_int_distribution<int>(1, 60)(random);
  const double half = Ulp(top) / 2;
  for (int k = -2; k <= 2; ++k) out.push_back({top, half + k * std::ldexp(half, -fine)});
  out.push_back({-top, -RandomDouble(random, 960, 971, false)});
}

const std::vector<SumFamily>& SumFamilies() {
  static const std::vector<SumFamily> families = {
      {"NearMidpoints", NearMidpoints, 300000},
      {"RunningTotals", RunningTotals, 20000},
      {"MixedExponents", Mixed, 2000000},
      {"RangeEnds", RangeEnds, 200000},
  };
  return families;
}

class AddRoundedAgainstX87 : public testing::TestWithParam<SumFamily> {};

TEST_P(AddRoundedAgainstX87, GivesTheSameBits) {
  if (!kHasX87LongDouble) GTEST_SKIP() << "long double is not the 64-bit-significand format";
  std::mt19937_64 random(std::hash<std::string>()(GetParam().name));
  std::vector<std::pair<double, double>> operands;
  size_t checked = 0, doubleRoundings = 0;
  for (size_t round = 0; round < GetParam().rounds; ++round) {
    operands.clear();
    GetParam().make(random, operands);
    for (const auto& [s, x] : operands) {
      const double expected = X87Sum(s, x);
      ASSERT_EQ(BitCast<uint64_t>(AddRounded(s, x)), BitCast<uint64_t>(expected))
          << Hex(s) << " + " << Hex(x) << " should give " << Hex(expected);
      doubleRoundings += expected != s + x;
      ++checked;
    }
  }
  RecordProperty("operands", std::to_string(checked));
  if (std::string(GetParam().name) == "NearMidpoints") {
    EXPECT_GT(doubleRoundings, checked / 20) << "the family should reach the hard cases";
  }
}

INSTANTIATE_TEST_SUITE_P(Families, AddRoundedAgainstX87, testing::ValuesIn(SumFamilies()),
                         [](const auto& info) { return std::string(info.param.name); });

struct SqrtFamily {
  const char* name;
  std::function<void(std::mt19937_64&, std::vector<UInt128>&)> make;
  size_t rounds;
};

UInt128 RandomBits(std::mt19937_64& random, int bits) {
  const UInt128 wide = (static_cast<UInt128>(random()) << 64) | random();
  return bits >= 128 ? wide : wide & ((UInt128{1} << bits) - 1);
}

// Any width up to the widest squared distance (2 (2^32 - 1)^2, below 2^65) and a little past.
void AnyWidth(std::mt19937_64& random, std::vector<UInt128>& out) {
  out.push_back(RandomBits(random, std::uniform_int_distribution<int>(1, 67)(random)));
}

// Sums of two squares, as the distances are.
void SquaredDistances(std::mt19937_64& random, std::vector<UInt128>& out) {
  const int bits = std::uniform_int_distribution<int>(1, 32)(random);
  const UInt128 dx = RandomBits(random, bits), dy = RandomBits(random, bits);
  out.push_back(dx * dx + dy * dy);
}

// Integers next to the square of a midpoint between doubles, (2M + 1)^2 4^-g for a 53-bit M:
// their roots lie as near a midpoint as an integer's root can.
void NearMidpointSquares(std::mt19937_64& random, std::vector<UInt128>& out) {
  const UInt128 odd = 2 * ((UInt128{1} << 52) | RandomBits(random, 52)) + 1;
  const int g = std::uniform_int_distribution<int>(21, 53)(random);
  const UInt128 base = (odd * odd) >> (2 * g);
  for (int k = -2; k <= 2; ++k) out.push_back(base + static_cast<UInt128>(k));
}

// Perfect squares and their neighbours, and the powers of two where the width changes.
void SquaresAndPowers(std::mt19937_64& random, std::vector<UInt128>& out) {
  const UInt128 root = RandomBits(random, std::uniform_int_distribution<int>(1, 33)(random));
  const int power = std::uniform_int_distribution<int>(0, 66)(random);
  for (int k = -2; k <= 2; ++k) {
    out.push_back(root * root + static_cast<UInt128>(k));
    out.push_back((UInt128{1} << power) + static_cast<UInt128>(k));
  }
}

// Just below a power of four, where the root's double can be a power of two that the root
// lies under by up to a unit: there the gaps on the two sides differ.
void BelowPowersOfFour(std::mt19937_64& random, std::vector<UInt128>& out) {
  const int j = std::uniform_int_distribution<int>(1, 32)(random);
  const UInt128 span = UInt128{1} << std::max(0, 2 * j - 49);
  out.push_back((UInt128{1} << (2 * j)) - RandomBits(random, 128) % (span + 1));
}

const std::vector<SqrtFamily>& SqrtFamilies() {
  static const std::vector<SqrtFamily> families = {
      {"AnyWidth", AnyWidth, 2000000},
      {"SquaredDistances", SquaredDistances, 2000000},
      {"NearMidpointSquares", NearMidpointSquares, 400000},
      {"SquaresAndPowers", SquaresAndPowers, 200000},
      {"BelowPowersOfFour", BelowPowersOfFour, 1000000},
  };
  return families;
}

class SqrtRoundedAgainstX87 : public testing::TestWithParam<SqrtFamily> {};

TEST_P(SqrtRoundedAgainstX87, GivesTheSameBits) {
  if (!kHasX87LongDouble) GTEST_SKIP() << "long double is not the 64-bit-significand format";
  std::mt19937_64 random(std::hash<std::string>()(GetParam().name));
  std::vector<UInt128> operands;
  size_t checked = 0, doubleRoundings = 0;
  for (size_t round = 0; round < GetParam().rounds; ++round) {
    operands.clear();
    GetParam().make(random, operands);
    for (const UInt128 value : operands) {
      if (value >> 64 > 7) continue;
      const double expected = X87Sqrt(value);
      ASSERT_EQ(BitCast<uint64_t>(SqrtRoundedExactly(value)), BitCast<uint64_t>(expected))
          << "sqrt " << Decimal(value) << " should give " << Hex(expected);
      if (value < (UInt128{1} << 63)) {
        ASSERT_EQ(BitCast<uint64_t>(SqrtRounded(static_cast<uint64_t>(value))),
                  BitCast<uint64_t>(expected))
            << "sqrt " << Decimal(value) << " should give " << Hex(expected) << " (fast)";
      }
      if (value < (UInt128{1} << 41)) {
        const double root = DoubleRoot(static_cast<uint64_t>(value));
        const double small = SmallDoubleRootIsExtendedRoot(root) ? root : SqrtRoundedExactly(value);
        ASSERT_EQ(BitCast<uint64_t>(small), BitCast<uint64_t>(expected))
            << "sqrt " << Decimal(value) << " should give " << Hex(expected) << " (small)";
      }
      doubleRoundings += value < (UInt128{1} << 53) &&
                         expected != std::sqrt(static_cast<double>(static_cast<uint64_t>(value)));
      ++checked;
    }
  }
  RecordProperty("operands", std::to_string(checked));
  if (std::string(GetParam().name) == "NearMidpointSquares") {
    EXPECT_GT(doubleRoundings, 100u) << "the family should reach the hard cases";
  }
}

INSTANTIATE_TEST_SUITE_P(Families, SqrtRoundedAgainstX87, testing::ValuesIn(SqrtFamilies()),
                         [](const auto& info) { return std::string(info.param.name); });

// Answers taken from the x87, each one that a single rounding gets wrong, for the processors
// whose long double is some other format.
TEST(SqrtRounded, GivesTheKnownAnswers) {
  const struct {
    uint64_t high, low;
    double root;
  } cases[] = {
      {0u, 697449u, 0x1.a1912ae033368p+9},
      {0u, 457187u, 0x1.5213f959c4172p+9},
      {0u, 677141543386u, 0x1.91ccc3640b4eap+19},
      {0u, 1067074398872u, 0x1.f8641dd823784p+19},
      {0u, 3749466314104954u, 0x1.d32b7af197d2ap+25},
      {0u, 1616941271632086u, 0x1.32c984244f0d6p+25},
      {0u, 752819358171716257u, 0x1.9dba8190dee04p+29},
      {0u, 590217371731185341u, 0x1.6e5541d59c2b5p+29},
      {1u, 5093901843546598706u, 0x1.2131aa907a66p+32},
      {1u, 1499294878919228085u, 0x1.0a3342a3a4168p+32},
  };
  for (const auto& c : cases) {
    const UInt128 value = (static_cast<UInt128>(c.high) << 64) | c.low;
    EXPECT_EQ(SqrtRoundedExactly(value), c.root) << Decimal(value);
    if (c.high == 0) {
      EXPECT_EQ(SqrtRounded(c.low), c.root) << Decimal(value);
    }
  }
}

TEST(AddRounded, GivesTheKnownAnswers) {
  const struct {
    double s, x, sum;
  } cases[] = {
      {0x1.82ac38df5a5a1p+0, 0x1.ffcp-54, 0x1.82ac38df5a5a2p+0},
      {0x1.f4caba08c5e46p+22, 0x1.002p-31, 0x1.f4caba08c5e46p+22},
      {0x1.90e95327f551ep+25, 0x1.002p-28, 0x1.90e95327f551ep+25},
      {0x1.e2534d0a77ca4p+26, 0x1.002p-27, 0x1.e2534d0a77ca4p+26},
      {0x1.fad993ff22381p+33, 0x1.ffcp-21, 0x1.fad993ff22382p+33},
      {0x1.e11ecea8e895ep+12, 0x1.002p-41, 0x1.e11ecea8e895ep+12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddRounded(c.s, c.x), c.sum) << Hex(c.s) << " + " << Hex(c.x);
    EXPECT_EQ(AddRounded(c.x, c.s), c.sum) << Hex(c.x) << " + " << Hex(c.s);
    EXPECT_NE(c.s + c.x, c.sum) << "a case where rounding once differs";
  }
}

}  // namespace
