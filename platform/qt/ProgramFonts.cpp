/*
 * Registers the listed font files with Qt for this process.
 */
#include "platform/qt/ProgramFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

void RegisterProgramFonts() {
  const QString files[] = {
      QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"),
      QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
      QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
  };
  // A missing file is skipped and the others still register; the result of registering is not
  // checked.
  for (const QString& file : files)
    if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
}
