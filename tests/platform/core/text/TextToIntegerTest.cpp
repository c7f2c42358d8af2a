/*
 * Runs TextToInteger over two tables, one of texts it must turn into a 32-bit value and one of
 * texts it must refuse. Each table feeds a parameterized suite, so a row is a test of its own, and
 * a new case needs only a new row. Refusal means throwing Failure with the complete input quoted
 * in its message.
 */
#include <gtest/gtest.h>

#include "platform/core/Failure.h"
#include "platform/core/text/TextToInteger.h"

namespace {

struct Accepted {
  const char* name;
  const char* text;
  int32_t value;
};

// Hex digits give the 32-bit pattern, not a magnitude: $FFFFFFFF is -1 and $80000000 the smallest
// value. The smallest value is written as -2147483647 - 1 because 2147483648 does not fit an int
// literal.
const Accepted kAccepted[] = {
    {"Plain", "40", 40},
    {"PlusSign", "+40", 40},
    {"LeadingZeros", "0040", 40},
    {"Negative", "-40", -40},
    {"NegativeZero", "-0", 0},
    {"DollarHex", "$28", 40},
    {"ZeroXHex", "0x28", 40},
    {"ZeroUpperXHex", "0X28", 40},
    {"LowerXHex", "x28", 40},
    {"UpperXHex", "X28", 40},
    {"MixedCaseHexDigits", "$aBcD", 0xABCD},
    {"AllOnesHexIsMinusOne", "$FFFFFFFF", -1},
    {"TopBitHexIsSmallest", "$80000000", -2147483647 - 1},
    {"HexLeadingZerosDoNotCount", "$000000000028", 40},
    {"Largest", "2147483647", 2147483647},
    {"Smallest", "-2147483648", -2147483647 - 1},
    {"TwoLeadingBlanks", "  40", 40},
};

class TextToIntegerAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(TextToIntegerAccepts, GivesTheValue) {
  EXPECT_EQ(TextToInteger(GetParam().text), GetParam().value);
}

// The name column becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, TextToIntegerAccepts, testing::ValuesIn(kAccepted),
                         [](const auto& info) { return std::string(info.param.name); });

struct Rejected {
  const char* name;
  // A std::string, since one case holds a NUL that a plain C string would end at.
  std::string text;
};

// Blanks may lead but not trail, and a sign may not precede hex. The NUL case passes its length,
// 3, explicitly, and splits the literal so that the following 0 is not taken into the octal
// escape.
const Rejected kRejected[] = {
    {"TrailingBlank", "40 "},
    {"BlankAfterSign", "- 40"},
    {"SignBeforeDollar", "-$28"},
    {"SignBeforeZeroX", "-0x28"},
    {"PlusBeforeHex", "+$28"},
    {"DecimalPoint", "40.0"},
    {"Exponent", "4e1"},
    {"DollarAlone", "$"},
    {"ZeroXAlone", "0x"},
    {"SignAlone", "-"},
    {"OneAboveLargest", "2147483648"},
    {"OneBelowSmallest", "-2147483649"},
    {"NineHexDigits", "$100000000"},
    {"Empty", ""},
    {"BlanksOnly", "   "},
    {"LeadingTab", "\t40"},
    {"GroupSeparator", "1,000"},
    {"NotHexDigit", "$2G"},
    {"NotSmallHexDigit", "0x2g"},
    {"Letters", "abc"},
    {"EmbeddedNul", std::string("4\0"
                                "0",
                                3)},
};

class TextToIntegerRejects : public testing::TestWithParam<Rejected> {};

TEST_P(TextToIntegerRejects, WithTheWholeTextInTheMessage) {
  const std::string& text = GetParam().text;
  try {
    TextToInteger(text);
    // Reached only if nothing was thrown; another exception type would pass the handler below and
    // fail the test too.
    FAIL() << "accepted '" << text << "'";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Message(), "'" + text + "' is not a valid integer value");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextToIntegerRejects, testing::ValuesIn(kRejected),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
