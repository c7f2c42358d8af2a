/*
 * Turns a TFont into a QFont by listing candidate families in order of preference and converting
 * the height to pixels.
 */
#include "platform/qt/QtFont.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <algorithm>

QFont ToQFont(const TFont& font, qreal devicePixelRatio) {
  const bool scaled = devicePixelRatio != 1;
  QStringList families;
  for (const QString& family :
       {QString::fromStdString(font.Name), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}) {
    if (!scaled || !QFontDatabase::hasFamily(family) || QFontDatabase::isScalable(family))
      families.push_back(family);
  }
  QFont qfont;
  qfont.setFamilies(families);
  // Pixel-exact glyphs at 1x, where the bitmap family draws; smooth ones where Qt scales.
  qfont.setStyleHint(QFont::SansSerif, scaled ? QFont::PreferDefault : QFont::NoAntialias);
  // Qt rejects a pixel size of 0 or less: -11 gives 11, 16 gives 12, and 0 or 1 is raised to 1.
  qfont.setPixelSize(font.Height < 0 ? -font.Height : std::max(1, font.Height * 3 / 4));
  return qfont;
}
