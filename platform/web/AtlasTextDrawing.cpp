#include "platform/core/image/GlyphAtlas.h"
#include "platform/gui/TextDrawing.h"

// The program draws its pictures' text in its one font (TCanvas's), which the atlas holds.
TextSize MeasureText(const TFont&, const std::string& text) {
  const AtlasTextSize size = MeasureAtlasText(ProgramFontGlyphs(), text);
  return {size.width, size.height};
}

void PaintText(PixelBuffer& pixels, int left, int top, const std::string& text, const TFont&,
               uint32_t ink, std::optional<uint32_t> box) {
  PaintAtlasText(ProgramFontGlyphs(), pixels, left, top, text, ink, box);
}
