/*
 * Converts between UTF-8 and UTF-16 or the platform's wide text, replacing malformed input instead
 * of failing. Both directions pass through single code points: DecodeUtf8 reads one and advances
 * the caller's position, and AppendUtf8 writes one. The two templates handle surrogate pairs for
 * std::u16string and for a 16-bit wchar_t, while a wider wchar_t holds each code point in one
 * element.
 */
#include "platform/core/text/Utf8.h"

#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the UTF-8 sequence that `lead` starts and the bits it carries, or 0.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could start only overlong forms, so two-byte leads begin at C2.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The character at `at`, moving `at` past it; overlong forms, surrogates and values past
// U+10FFFF are no characters.
char32_t DecodeUtf8(const std::string& text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int length = SequenceLength(lead);
  if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
    ++at;
    return kReplacement;
  }
  if (length == 1) return text[at++] & 0x7F;
  // The mask keeps the lead's 5, 4 or 3 payload bits for lengths 2, 3 and 4. E2 82 AC builds 0x2,
  // then 0x82, then 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(k)]);
    if ((next & 0xC0) != 0x80) {
      // Only one byte is skipped, so the following ones are tried afresh: E2 82 41 gives U+FFFD
      // twice and then "A".
      ++at;
      return kReplacement;
    }
    code = code << 6 | (next & 0x3F);
  }
  // The least value that needs each length, indexed by that length. E0 80 80 decodes to 0, below
  // 0x800, and is refused as overlong.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++at;
    return kReplacement;
  }
  at += static_cast<size_t>(length);
  return code;
}

// Expects a code point of at most 0x10FFFF that is no surrogate; the callers substitute
// kReplacement beforehand.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

template <class Wide>
Wide ToUtf16(const std::string& text) {
  Wide out;
  // The result never has more units than the input has bytes, since a pair of units comes from
  // four bytes.
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const char32_t code = DecodeUtf8(text, at);
    if (code < 0x10000) {
      out += static_cast<typename Wide::value_type>(code);
    } else {
      // U+1F600 less 0x10000 is 0xF600, whose upper bits give D83D and whose lower ten give DE00.
      out += static_cast<typename Wide::value_type>(0xD800 + ((code - 0x10000) >> 10));
      out += static_cast<typename Wide::value_type>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return out;
}

template <class Wide>
std::string FromUtf16(const Wide& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    const auto unit = static_cast<char32_t>(static_cast<uint16_t>(text[at]));
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && at + 1 < text.size()) {
      const auto low = static_cast<char32_t>(static_cast<uint16_t>(text[at + 1]));
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        ++at;
        continue;
      }
    }
    AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
  }
  return out;
}

}  // namespace

std::u16string Utf16FromUtf8(const std::string& text) {
  return ToUtf16<std::u16string>(text);
}

std::string Utf8FromUtf16(const std::u16string& text) {
  return FromUtf16(text);
}

std::wstring WideFromUtf8(const std::string& text) {
  if constexpr (sizeof(wchar_t) == 2) {
    return ToUtf16<std::wstring>(text);
  } else {
    std::wstring out;
    for (size_t at = 0; at < text.size();) out += static_cast<wchar_t>(DecodeUtf8(text, at));
    return out;
  }
}

std::string Utf8FromWide(const std::wstring& text) {
  if constexpr (sizeof(wchar_t) == 2) {
    return FromUtf16(text);
  } else {
    std::string out;
    for (const wchar_t unit : text) {
      const auto code = static_cast<char32_t>(unit);
      // A negative wchar_t becomes a huge char32_t, so the upper bound catches it too.
      const bool bad = code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF);
      AppendUtf8(out, bad ? kReplacement : code);
    }
    return out;
  }
}
