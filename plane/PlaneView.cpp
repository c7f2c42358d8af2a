/*
 * Draws on a canvas where plane point (0, 0) is pixel (200, 200) and y grows upward, against the
 * pixel rows. The canvas pen is shared state: DrawPointMark and SelectSegmentPen set it, while
 * DrawPlane and DrawSegment draw with whatever pen they find.
 */
#include "plane/PlaneView.h"

#include <memory>
#include <string>

void LoadBackground(TPicture& picture, const std::string& file) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->LoadFromFile(file);
  picture.SetBitmap(std::move(bitmap));
}

TPixel PlaneToPixel(int32_t x, int32_t y) {
  // Widened first, since adding 200 near the ends of the 32-bit range would overflow.
  return {int64_t{x} + 200, 200 - int64_t{y}};
}

void DrawPlane(TPicture& picture) {
  TCanvas& canvas = picture.Bitmap().Canvas();
  canvas.MoveTo(0, 200);
  canvas.LineTo(400, 200);
  canvas.MoveTo(200, 0);
  canvas.LineTo(200, 400);
  for (int i = 0; i <= 20; ++i) {
    // A tick every 20 pixels: i = 3 gives pixel 60, labelled -140 across and 140 down.
    const int a = 20 * i;
    canvas.MoveTo(a, 200);
    canvas.LineTo(a, 205);
    canvas.TextOut(a - 5, 205, std::to_string(a - 200));
    canvas.MoveTo(200, a);
    canvas.LineTo(205, a);
    // At i = 10 both axes meet, and the horizontal one has already written the 0.
    if (i != 10) canvas.TextOut(205, a - 5, std::to_string(200 - a));
  }
}

void DrawPointMark(TPicture& picture, TPoint point, TColor color) {
  TCanvas& canvas = picture.Bitmap().Canvas();
  canvas.Pen.Color = color;
  canvas.Pen.Width = 5;
  const TPixel pixel = PlaneToPixel(point.X, point.Y);
  // A line of no length leaves just the mark of the wide pen, which is the dot.
  canvas.MoveTo(pixel.X, pixel.Y);
  canvas.LineTo(pixel.X, pixel.Y);
}

void DrawSegment(TPicture& picture, TPoint red, TPoint blue) {
  TCanvas& canvas = picture.Bitmap().Canvas();
  const TPixel from = PlaneToPixel(red.X, red.Y), to = PlaneToPixel(blue.X, blue.Y);
  canvas.MoveTo(from.X, from.Y);
  canvas.LineTo(to.X, to.Y);
}

void SelectSegmentPen(TPicture& picture) {
  TCanvas& canvas = picture.Bitmap().Canvas();
  canvas.Pen.Color = clGreen;
  canvas.Pen.Width = 1;
}
