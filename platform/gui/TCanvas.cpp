#include "platform/gui/TCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "platform/core/LineRaster.h"
#include "platform/gui/QtFont.h"
#include "platform/gui/TBitmap.h"

void TCanvas::StampDisc(int64_t x, int64_t y, uint32_t rgb) {
  QImage& image = bitmap_.Image();
  const int64_t width = Pen.Width, r2x4 = width * width;  // (2 * radius)^2
  const int64_t low = -(width / 2), high = (width - 1) / 2;
  for (int64_t dy = low; dy <= high; ++dy) {
    for (int64_t dx = low; dx <= high; ++dx) {
      // Pixel centres within the circle of diameter `width` around the centre pixel.
      const int64_t ex = 2 * dx + (width % 2 == 0 ? 1 : 0), ey = 2 * dy + (width % 2 == 0 ? 1 : 0);
      if (ex * ex + ey * ey > r2x4) continue;
      const int64_t px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < image.width() && py < image.height()) {
        reinterpret_cast<uint32_t*>(image.scanLine(static_cast<int>(py)))[px] = rgb;
      }
    }
  }
}

void TCanvas::LineTo(int64_t x, int64_t y) {
  QImage& image = bitmap_.Image();
  const uint32_t rgb = ColorToRgb(Pen.Color);
  const int64_t x0 = penPos_.X, y0 = penPos_.Y;
  penPos_ = {x, y};
  if (Pen.Width <= 1) {
    VisitLinePixels(x0, y0, x, y, image.width(), image.height(), [&](int64_t px, int64_t py) {
      reinterpret_cast<uint32_t*>(image.scanLine(static_cast<int>(py)))[px] = rgb;
    });
  } else {
    // Centres that could reach the bitmap lie within a margin of the pen's width.
    const int64_t margin = Pen.Width;
    VisitLinePixels(x0 + margin, y0 + margin, x + margin, y + margin, image.width() + 2 * margin,
                    image.height() + 2 * margin,
                    [&](int64_t px, int64_t py) { StampDisc(px - margin, py - margin, rgb); });
    const int64_t ex = x + margin, ey = y + margin;
    if (ex >= 0 && ey >= 0 && ex < image.width() + 2 * margin && ey < image.height() + 2 * margin) {
      StampDisc(x, y, rgb);
    }
  }
  bitmap_.Changed();
}

void TCanvas::TextOut(int64_t x, int64_t y, const std::string& text) {
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFont font = ToQFont(Font);
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(qtext), height = metrics.height();
  QImage& image = bitmap_.Image();
  // Text that cannot reach the bitmap is not drawn (and QPainter's int coordinates suffice).
  const bool reaches = x < image.width() && y < image.height() && x + width > 0 && y + height > 0;
  if (!image.isNull() && reaches) {
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (Brush.Style == bsSolid)
      painter.fillRect(left, top, width, height, QColor::fromRgb(ColorToRgb(Brush.Color)));
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(ColorToRgb(Font.Color)));
    painter.drawText(left, top + metrics.ascent(), qtext);
  }
  penPos_ = {x + width, y};
  bitmap_.Changed();
}
