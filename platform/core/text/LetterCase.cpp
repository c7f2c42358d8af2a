#include "platform/core/text/LetterCase.h"

#include "platform/core/text/Utf8.h"

namespace {

// Blocks where upper and lower case alternate, the upper one first (or second, for `oddUpper`).
struct PairedBlock {
  char32_t first, last;
  bool oddUpper;
};

constexpr PairedBlock kPairedBlocks[] = {
    {0x0100, 0x012F, false}, {0x0132, 0x0137, false}, {0x0139, 0x0148, true},
    {0x014A, 0x0177, false}, {0x0179, 0x017E, true},  {0x0460, 0x0481, false},
    {0x048A, 0x04BF, false},
};

// Blocks whose lower case letters lie `offset` further on.
struct ShiftedBlock {
  char32_t first, last, offset;
};

constexpr ShiftedBlock kShiftedBlocks[] = {
    {U'A', U'Z', 0x20},     {0x00C0, 0x00D6, 0x20}, {0x00D8, 0x00DE, 0x20}, {0x0391, 0x03A1, 0x20},
    {0x03A3, 0x03AB, 0x20}, {0x0410, 0x042F, 0x20}, {0x0400, 0x040F, 0x50},
};

char32_t ToLower(char32_t c) {
  for (const ShiftedBlock& b : kShiftedBlocks) {
    if (c >= b.first && c <= b.last) return c + b.offset;
  }
  for (const PairedBlock& b : kPairedBlocks) {
    if (c >= b.first && c <= b.last && (c % 2 == 1) == b.oddUpper) return c + 1;
  }
  return c == 0x0178 ? 0x00FF : c;
}

char32_t ToUpper(char32_t c) {
  for (const ShiftedBlock& b : kShiftedBlocks) {
    if (c >= b.first + b.offset && c <= b.last + b.offset) return c - b.offset;
  }
  for (const PairedBlock& b : kPairedBlocks) {
    if (c >= b.first && c <= b.last && (c % 2 == 1) != b.oddUpper) return c - 1;
  }
  return c == 0x00FF ? 0x0178 : c;
}

}  // namespace

std::string TitleCase(const std::string& text) {
  std::u16string letters = Utf16FromUtf8(text);
  // Outside the basic plane there are no letters that change here, so units suffice.
  for (size_t k = 0; k < letters.size(); ++k) {
    const char32_t c = letters[k];
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    letters[k] = static_cast<char16_t>(k == 0 ? ToUpper(c) : ToLower(c));
  }
  return Utf8FromUtf16(letters);
}
