#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/image/GlyphAtlas.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TextDrawing.h"

namespace {

struct Drawing {
  std::string text;
  int left, top;
};

// The plane's labels and every printable character, also cut off at the bitmap's edges.
std::vector<Drawing> Drawings() {
  std::vector<Drawing> drawings;
  for (int value = -200; value <= 200; value += 20)
    drawings.push_back({std::to_string(value), 4, 3});
  std::string ascii;
  for (char c = ' '; c < 0x7F; ++c) {
    drawings.push_back({std::string(1, c), 4, 3});
    ascii += c;
  }
  drawings.push_back({ascii, 2, 0});
  drawings.push_back({"Ввести", 2, 0});
  drawings.push_back({"Отрезки для минимальной суммы: 1-3;2-1;3-2;", 2, 0});
  drawings.push_back({"ЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя", 2, 0});
  drawings.push_back({"-180", -7, 3});
  drawings.push_back({"200", 50, -4});
  drawings.push_back({"120", 3, 12});
  return drawings;
}

// The atlas that the web build draws its labels with gives the very pixels that this build's
// text engine gives; when the font changes, redblue-glyph-atlas writes the atlas again.
TEST(ProgramFontGlyphs, DrawTheProgramsFontAsTheTextEngineDoes) {
  const TFont font;
  for (const Drawing& drawing : Drawings()) {
    const TextSize engine = MeasureText(font, drawing.text);
    const AtlasTextSize atlas = MeasureAtlasText(ProgramFontGlyphs(), drawing.text);
    EXPECT_EQ(atlas.width, engine.width) << drawing.text;
    EXPECT_EQ(atlas.height, engine.height) << drawing.text;
    const int width = drawing.text.size() > 12 ? 800 : 60;
    for (const std::optional<uint32_t> box :
         {std::optional<uint32_t>(), std::optional(0xFFFFFF00u)}) {
      PixelBuffer byEngine(width, 20, 0xFFFFFFFFu), byAtlas(width, 20, 0xFFFFFFFFu);
      PaintText(byEngine, drawing.left, drawing.top, drawing.text, font, 0xFF000000u, box);
      PaintAtlasText(ProgramFontGlyphs(), byAtlas, drawing.left, drawing.top, drawing.text,
                     0xFF000000u, box);
      EXPECT_TRUE(byAtlas == byEngine) << "'" << drawing.text << "' at " << drawing.left << ", "
                                       << drawing.top << (box ? " on its box" : "");
    }
  }
}

}  // namespace
