#pragma once

#include <QString>

// The title of a program from its file's path: the folder taken off, cut at the first ".",
// every character after the first in lower case ("/opt/POINTS.EXE" gives "Points").
QString ApplicationTitle(const QString& programPath);
