#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR; with the top bit set, the system colour whose index is the low byte.
using TColor = uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;

inline constexpr bool IsSystemColor(TColor color) {
  return (color & 0x80000000u) != 0;
}

// The colour as 0xFFRRGGBB for drawing on a bitmap. A bitmap is not a themed surface: a system
// colour there is the classic desktop's (window text black, button face light grey), so that a
// picture has the same pixels whatever colour scheme the desktop uses.
uint32_t ColorToRgb(TColor color);
