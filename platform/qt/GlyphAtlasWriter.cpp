// Writes platform/core/image/ProgramFontGlyphs.cpp: the program's font, printable ASCII and the
// Russian alphabet, as this
// build's text engine draws it, for the builds that have none of their own.
// Usage: redblue-glyph-atlas > platform/core/image/ProgramFontGlyphs.cpp (then clang-format)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/image/GlyphAtlas.h"
#include "platform/gui/HeadlessGui.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TextDrawing.h"

namespace {

constexpr uint32_t kPaper = 0xFFFFFFFFu, kInk = 0xFF000000u;
constexpr int kMargin = 8;  // room for ink left of the pen

std::string Utf8Of(char32_t codePoint) {
  if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
  return {static_cast<char>(0xC0 | (codePoint >> 6)), static_cast<char>(0x80 | (codePoint & 0x3F))};
}

// Printable ASCII and the Russian alphabet, which the program's texts are written in.
std::vector<char32_t> CodePoints() {
  std::vector<char32_t> points;
  for (char32_t c = 0x20; c < 0x7F; ++c) points.push_back(c);
  points.push_back(0x401);
  for (char32_t c = 0x410; c < 0x450; ++c) points.push_back(c);
  points.push_back(0x451);
  return points;
}

AtlasGlyph Drawn(const TFont& font, char32_t codePoint, int lineHeight) {
  const std::string text = Utf8Of(codePoint);
  AtlasGlyph glyph;
  glyph.codePoint = codePoint;
  glyph.advance = MeasureText(font, text).width;
  PixelBuffer pixels(glyph.advance + 2 * kMargin, lineHeight, kPaper);
  PaintText(pixels, kMargin, 0, text, font, kInk, std::nullopt);
  // Bit 0 at the leftmost inked column.
  int first = pixels.Width();
  for (int y = 0; y < lineHeight; ++y)
    for (int x = 0; x < pixels.Width(); ++x)
      if (pixels.At(x, y) != kPaper) first = std::min(first, x);
  if (first == pixels.Width()) first = kMargin;
  glyph.left = first - kMargin;
  for (int y = 0; y < lineHeight; ++y) {
    uint32_t row = 0;
    for (int x = first; x < pixels.Width() && x < first + 32; ++x)
      if (pixels.At(x, y) != kPaper) row |= uint32_t{1} << (x - first);
    glyph.rows.push_back(row);
  }
  return glyph;
}

}  // namespace

int main(int argc, char** argv) {
  const HeadlessGui gui(argc, argv, HeadlessGui::kQuietOffscreen);
  const TFont font;
  const int lineHeight = MeasureText(font, "0").height;
  std::printf(
      "// Written by redblue-glyph-atlas (the Linux build's platform/qt/GlyphAtlasWriter.cpp):\n"
      "// the program's font as that build draws it. Written again when the font changes.\n"
      "#include \"platform/core/image/GlyphAtlas.h\"\n\n"
      "const GlyphAtlas& ProgramFontGlyphs() {\n"
      "  static const GlyphAtlas atlas{%d, {\n",
      lineHeight);
  for (const char32_t c : CodePoints()) {
    const AtlasGlyph glyph = Drawn(font, c, lineHeight);
    std::printf("      {%u, %d, %d, {", static_cast<unsigned>(c), glyph.advance, glyph.left);
    for (size_t k = 0; k < glyph.rows.size(); ++k)
      std::printf("%s0x%X", k ? ", " : "", static_cast<unsigned>(glyph.rows[k]));
    std::printf("}},\n");
  }
  std::printf("  }};\n  return atlas;\n}\n");
  return 0;
}
