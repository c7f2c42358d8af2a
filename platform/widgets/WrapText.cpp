/*
 * Qt's text layout chooses the breaks, and each line's characters are then copied out of the text.
 */
#include "platform/widgets/WrapText.h"

#include <QTextLayout>
#include <QTextOption>

QStringList WrapText(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width decides where this line ends, so it must be set before the line's length is read
    // and the next line is created.
    line.setLineWidth(width);
    QString part = text.mid(line.textStart(), line.textLength());
    while (part.size() > 1 && part.endsWith(QLatin1Char(' '))) part.chop(1);
    lines.push_back(part);
  }
  layout.endLayout();
  // Even empty text gives one line.
  if (lines.isEmpty()) lines.push_back(QString());
  return lines;
}
