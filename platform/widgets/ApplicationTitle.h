#pragma once

#include <QString>

// The title of a program from its file's path: the folder taken off, cut at the first ".",
// the first character in upper case and every one after it in lower case ("/opt/POINTS.EXE"
// gives "Points", "/usr/bin/redblue" gives "Redblue").
QString ApplicationTitle(const QString& programPath);
