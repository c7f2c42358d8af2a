/*
 * Draws lines and text on the bitmap's pixels with the current pen, brush and font. Both
 * operations move the pen position and then report a change to the bitmap, even when no pixel was
 * touched. Text is measured before the visibility test because the new pen position depends on its
 * width.
 */
#include "platform/gui/TCanvas.h"

#include <optional>

#include "platform/core/image/PenDrawing.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TextDrawing.h"

void TCanvas::LineTo(int64_t x, int64_t y) {
  const TPixel from = penPos_;
  penPos_ = {x, y};
  DrawPenLine(bitmap_.Pixels(), from.X, from.Y, x, y, Pen.Width, ColorToRgb(Pen.Color));
  bitmap_.Changed();
}

void TCanvas::TextOut(int64_t x, int64_t y, const std::string& text) {
  const TextSize size = MeasureText(Font, text);
  PixelBuffer& pixels = bitmap_.Pixels();
  // Text that cannot reach the bitmap is not drawn (and the toolkits' int coordinates suffice).
  const bool reaches =
      x < pixels.Width() && y < pixels.Height() && x + size.width > 0 && y + size.height > 0;
  if (!pixels.Empty() && reaches) {
    // With a clear brush there is no box, so the existing pixels stay visible around the letters.
    const std::optional<uint32_t> box =
        Brush.Style == bsSolid ? std::optional<uint32_t>(ColorToRgb(Brush.Color)) : std::nullopt;
    PaintText(pixels, static_cast<int>(x), static_cast<int>(y), text, Font, ColorToRgb(Font.Color),
              box);
  }
  penPos_ = {x + size.width, y};
  bitmap_.Changed();
}
