/*
 * Makes a title from a program's path; a file name that starts with "." gives an empty one.
 */
#include "platform/widgets/ApplicationTitle.h"

#include <QFileInfo>

QString ApplicationTitle(const QString& programPath) {
  const QString name = QFileInfo(programPath).fileName().section(u'.', 0, 0);
  return name.left(1).toUpper() + name.mid(1).toLower();
}
