#include "platform/qt/ProgramFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

void RegisterProgramFonts() {
  const QString msSansSerif = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
  if (QFile::exists(msSansSerif)) QFontDatabase::addApplicationFont(msSansSerif);
}
