#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The lines that `text` takes in `font` within `width` pixels: broken at blanks, and inside a
// word only where the word alone is wider than the line. Every character of the text is on
// some line, in order; the blanks at which a line breaks are dropped.
QStringList WrapText(const QString& text, const QFont& font, int width);
