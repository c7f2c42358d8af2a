#include "platform/qt/QtFont.h"

#include <QString>
#include <QStringList>
#include <algorithm>

QFont ToQFont(const TFont& font) {
  QFont qfont;
  qfont.setFamilies({QString::fromStdString(font.Name), "Microsoft Sans Serif", "DejaVu Sans",
                     "Liberation Sans"});
  qfont.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
  qfont.setPixelSize(font.Height < 0 ? -font.Height : std::max(1, font.Height * 3 / 4));
  return qfont;
}
