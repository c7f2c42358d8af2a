#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/image/PixelBuffer.h"
#include "platform/gui/TCanvas.h"

// What each backend gives the canvas: text in a font, measured and drawn by the toolkit's own
// text engine, without smoothing, on the same pixels that everything else is drawn on.
struct TextSize {
  int width = 0;
  int height = 0;
};

// The size of the text's box (UTF-8) in the font.
TextSize MeasureText(const TFont& font, const std::string& text);

// Draws the text with its box's top-left corner at (left, top) in `ink` (0xFFRRGGBB), on the
// box filled with `box` when given; what falls outside the pixels is clipped.
void PaintText(PixelBuffer& pixels, int left, int top, const std::string& text, const TFont& font,
               uint32_t ink, std::optional<uint32_t> box);
