/*
 * Scales designed lengths by an integer fraction and fits window boxes into an area; lengths,
 * boxes and font heights share one rounding division.
 */
#include "platform/core/controls/ScreenScale.h"

#include <algorithm>
#include <cstdint>

namespace {

int MultiplyDivide(int value, int multiplier, int divisor) {
  // The product needs 64 bits. Half the divisor is added away from zero because division
  // truncates: 5 * 3 / 2 is (15 + 1) / 2 = 8, and -5 gives -8.
  const int64_t product = int64_t{value} * multiplier;
  const int64_t half = divisor / 2;
  return static_cast<int>(product >= 0 ? (product + half) / divisor : (product - half) / divisor);
}

}  // namespace

LayoutScale ScaleFromTextHeights(int designHeight, int screenHeight) {
  if (designHeight <= 0 || screenHeight <= 0) return {};
  return {screenHeight, designHeight};
}

int ScaleLength(int length, LayoutScale scale) {
  return MultiplyDivide(length, scale.multiplier, scale.divisor);
}

ControlBox ScaleBox(const ControlBox& box, LayoutScale scale) {
  return {ScaleLength(box.left, scale), ScaleLength(box.top, scale), ScaleLength(box.width, scale),
          ScaleLength(box.height, scale)};
}

int FontHeightOnScreen(int designHeight, int dpi) {
  return dpi > 0 ? MultiplyDivide(designHeight, dpi, kDesignDpi) : designHeight;
}

ControlBox FitInArea(const ControlBox& window, const ControlBox& area) {
  ControlBox fitted = window;
  fitted.width = std::min(window.width, area.width);
  fitted.height = std::min(window.height, area.height);
  // The size is cut first, so the upper bound is not below the lower one, as std::clamp requires.
  fitted.left = std::clamp(window.left, area.left, area.left + area.width - fitted.width);
  fitted.top = std::clamp(window.top, area.top, area.top + area.height - fitted.height);
  return fitted;
}
