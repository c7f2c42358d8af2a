#include "gui/TColor.h"

#include <QGuiApplication>
#include <QPalette>

uint32_t ColorToRgb(TColor color) {
  if (color & 0x80000000u) {
    const QPalette palette = QGuiApplication::palette();
    switch (color & 0xFF) {
      case 8: return palette.color(QPalette::WindowText).rgb();
      case 15: return palette.color(QPalette::Button).rgb();
      case 5: return palette.color(QPalette::Base).rgb();
      default: return 0xFF000000u;
    }
  }
  return 0xFF000000u | (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}
