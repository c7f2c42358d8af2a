/*
 * Measures and paints text from a table of fixed glyph bitmaps. The text becomes code points, each
 * is looked up by a linear search, and the pen moves by the advance of each glyph found. The
 * background box uses the same measurement, so it is as wide as the pen's whole travel.
 */
#include "platform/core/image/GlyphAtlas.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/text/Utf8.h"

namespace {

const AtlasGlyph* GlyphOf(const GlyphAtlas& atlas, char32_t codePoint) {
  for (const AtlasGlyph& glyph : atlas.glyphs)
    if (glyph.codePoint == codePoint) return &glyph;
  return nullptr;
}

// The code points of a UTF-8 text, through its UTF-16 form (a pair makes one code point).
std::u32string CodePoints(const std::string& text) {
  const std::u16string units = Utf16FromUtf8(text);
  std::u32string points;
  for (size_t k = 0; k < units.size(); ++k) {
    const char16_t unit = units[k];
    if (unit >= 0xD800 && unit < 0xDC00 && k + 1 < units.size()) {
      // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The length test above
      // keeps the look at the next unit inside the text.
      points.push_back(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (units[k + 1] - 0xDC00));
      ++k;
    } else {
      points.push_back(unit);
    }
  }
  return points;
}

void FillBox(PixelBuffer& pixels, int left, int top, int width, int height, uint32_t colour) {
  // PixelBuffer::Set does not check its coordinates, so the loops themselves are cut to the
  // buffer.
  for (int y = std::max(0, top); y < std::min(pixels.Height(), top + height); ++y)
    for (int x = std::max(0, left); x < std::min(pixels.Width(), left + width); ++x)
      pixels.Set(x, y, colour);
}

void PaintGlyph(const AtlasGlyph& glyph, PixelBuffer& pixels, int penX, int top, uint32_t ink) {
  for (size_t row = 0; row < glyph.rows.size(); ++row) {
    for (int bit = 0; bit < 32; ++bit) {
      if ((glyph.rows[row] >> bit & 1u) == 0) continue;
      // Added in 64 bits so that a far-off pen cannot overflow; after Contains the casts lose
      // nothing.
      const int64_t x = int64_t{penX} + glyph.left + bit, y = int64_t{top} + int64_t(row);
      if (pixels.Contains(x, y)) pixels.Set(static_cast<int32_t>(x), static_cast<int32_t>(y), ink);
    }
  }
}

}  // namespace

AtlasTextSize MeasureAtlasText(const GlyphAtlas& atlas, const std::string& text) {
  AtlasTextSize size{0, atlas.lineHeight};
  for (const char32_t point : CodePoints(text))
    if (const AtlasGlyph* glyph = GlyphOf(atlas, point)) size.width += glyph->advance;
  return size;
}

void PaintAtlasText(const GlyphAtlas& atlas, PixelBuffer& pixels, int left, int top,
                    const std::string& text, uint32_t ink, std::optional<uint32_t> box) {
  // The box is filled first, or it would cover the ink.
  if (box) {
    const AtlasTextSize size = MeasureAtlasText(atlas, text);
    FillBox(pixels, left, top, size.width, size.height, *box);
  }
  int pen = left;
  for (const char32_t point : CodePoints(text)) {
    const AtlasGlyph* glyph = GlyphOf(atlas, point);
    if (!glyph) continue;
    PaintGlyph(*glyph, pixels, pen, top, ink);
    pen += glyph->advance;
  }
}
