#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/image/PixelBuffer.h"

// A font's glyphs as fixed pixels, to draw text where no text engine draws it as the program's
// other builds do (the web build): each glyph's advance and the pixels it inks in a box one
// line high. Text is drawn glyph after glyph, as a text engine draws a bitmap font without
// kerning or smoothing.
struct AtlasGlyph {
  char32_t codePoint = 0;
  int advance = 0;
  int left = 0;                // where bit 0 of each row lies, from the pen
  std::vector<uint32_t> rows;  // one a line of the box, top first; bit k is pixel left + k
};

struct GlyphAtlas {
  int lineHeight = 0;
  std::vector<AtlasGlyph> glyphs;
};

struct AtlasTextSize {
  int width = 0, height = 0;
};

// The room a text (UTF-8) takes: its glyphs' advances, one line high. A character the atlas
// lacks takes none and shows nothing.
AtlasTextSize MeasureAtlasText(const GlyphAtlas& atlas, const std::string& text);

// Draws the text with its box's top-left corner at (left, top) in `ink`, on the box filled with
// `box` when given; what falls outside the pixels is clipped.
void PaintAtlasText(const GlyphAtlas& atlas, PixelBuffer& pixels, int left, int top,
                    const std::string& text, uint32_t ink, std::optional<uint32_t> box);

// The program's own font (TFont's default: MS Sans Serif, 11 pixels) as the Linux build draws
// it, printable ASCII and the Russian alphabet; written by redblue-glyph-atlas.
const GlyphAtlas& ProgramFontGlyphs();
