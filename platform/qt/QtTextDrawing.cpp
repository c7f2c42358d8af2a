/*
 * Measures and paints a run of UTF-8 text with Qt. Both functions take their sizes from the
 * metrics of the same converted font, so the box painted behind a text is as large as MeasureText
 * reports for it.
 */
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "platform/gui/TextDrawing.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtImage.h"

namespace {

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TextSize MeasureText(const TFont& font, const std::string& text) {
  const QFontMetrics metrics(ToQFont(font));
  return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void PaintText(PixelBuffer& pixels, int left, int top, const std::string& text, const TFont& font,
               uint32_t ink, std::optional<uint32_t> box) {
  const QFont qfont = ToQFont(font);
  const QFontMetrics metrics(qfont);
  const QString qtext = ToQString(text);
  QImage image = ImageOver(pixels);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  if (box) {
    painter.fillRect(left, top, metrics.horizontalAdvance(qtext), metrics.height(),
                     QColor::fromRgb(*box));
  }
  painter.setFont(qfont);
  painter.setPen(QColor::fromRgb(ink));
  // drawText wants the baseline, not the top edge: with top 10 and an ascent of 12 it gets 22.
  painter.drawText(left, top + metrics.ascent(), qtext);
}
