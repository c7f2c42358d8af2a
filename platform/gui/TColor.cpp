#include "platform/gui/TColor.h"

uint32_t ColorToRgb(TColor color) {
  if (IsSystemColor(color)) {
    switch (color & 0xFF) {
      case 5:
        return 0xFFFFFFFFu;  // window background
      case 15:
        return 0xFFF0F0F0u;  // button face
      default:
        return 0xFF000000u;  // window text and the rest
    }
  }
  return 0xFF000000u | (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}
