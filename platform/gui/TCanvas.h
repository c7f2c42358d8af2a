#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/TColor.h"

class TBitmap;

// A pixel position; 64 bits wide, so that positions far outside any bitmap stay exact.
struct TPixel {
  int64_t X = 0;
  int64_t Y = 0;
  friend bool operator==(const TPixel&, const TPixel&) = default;
};

enum TPenStyle { psSolid };
enum TPenMode { pmCopy };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // negative: the character height in pixels (8 points at 96 dpi)
  TColor Color = clWindowText;
};

// Drawing on one bitmap: the pen, brush and font last until changed.
class TCanvas {
 public:
  explicit TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  TPixel PenPos() const { return penPos_; }
  void MoveTo(int64_t x, int64_t y) { penPos_ = {x, y}; }
  // From the pen position to (x, y), that pixel excluded; a wide pen stamps a disc of its
  // width on every pixel of the line, both ends included.
  void LineTo(int64_t x, int64_t y);
  // The text (UTF-8) with its box's top-left corner at (x, y), on an opaque box of the brush
  // colour; the pen position moves just right of it.
  void TextOut(int64_t x, int64_t y, const std::string& text);

 private:
  TBitmap& bitmap_;
  TPixel penPos_;
};
