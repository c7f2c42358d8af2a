#pragma once

#include "platform/core/controls/FormLayout.h"

// How a form designed on a 96 dpi screen is laid out on this one: in the proportion of its
// font's text height here to the text height the same font had there.
struct LayoutScale {
  int multiplier = 1;
  int divisor = 1;
  bool Changes() const { return multiplier != divisor; }
};

inline constexpr int kDesignDpi = 96;

// No change where either height is unknown (zero or less).
LayoutScale ScaleFromTextHeights(int designHeight, int screenHeight);

// length * multiplier / divisor to the nearest integer, halves away from zero.
int ScaleLength(int length, LayoutScale scale);
// Each of place and size scaled on its own, so that a control's designed place and size scale
// alike wherever it is.
ControlBox ScaleBox(const ControlBox& box, LayoutScale scale);

// The character height in pixels that a font designed at `designHeight` pixels on a 96 dpi
// screen has on a screen of `dpi` (the same size in points).
int FontHeightOnScreen(int designHeight, int dpi);

// A window's box moved, and made smaller where it is larger than `area`, so that it lies
// wholly inside `area`; one that already does stays where it is.
ControlBox FitInArea(const ControlBox& window, const ControlBox& area);
