/*
 * Checks the conversions between UTF-8, UTF-16 and wide strings, both on valid text and on
 * malformed input. Malformed input never fails: U+FFFD stands in for what cannot be decoded.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/text/Utf8.h"

namespace {

TEST(Utf8, RoundTripsThroughUtf16AndTheWideApi) {
  // ASCII, Cyrillic (two bytes), the euro sign (three), a musical symbol (four: a surrogate
  // pair in UTF-16).
  const std::string text = "1.bmp Задача \xE2\x82\xAC \xF0\x9D\x84\x9E";
  const std::u16string utf16 = Utf16FromUtf8(text);
  EXPECT_EQ(utf16, u"1.bmp Задача € \U0001D11E");
  EXPECT_EQ(Utf8FromUtf16(utf16), text);
  EXPECT_EQ(Utf8FromWide(WideFromUtf8(text)), text);
  // The compiler encodes the wide literal for the platform's own wchar_t, so this holds with
  // 16-bit and 32-bit ones.
  EXPECT_EQ(WideFromUtf8(text), L"1.bmp Задача € \U0001D11E");
}

TEST(Utf8, ReplacesWhatIsNoCharacter) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
  };
  // Impossible sequences cost one U+FFFD a byte: \xE0\x80\xAF gives three, never a decoded '/'. A
  // valid byte after a broken sequence, such as the z, survives.
  const Case cases[] = {
      {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
      {"a sequence cut short", "a\xD0", u"a\uFFFD"},
      {"a lead byte without its continuation", "\xD0z", u"\uFFFDz"},
      {"an overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"an overlong slash in three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.what;
  EXPECT_EQ(Utf8FromUtf16(u"a\xD800z"), "a\xEF\xBF\xBDz") << "an unpaired high surrogate";
  EXPECT_EQ(Utf8FromUtf16(u"\xDC00"), "\xEF\xBF\xBD") << "an unpaired low surrogate";
}

}  // namespace
