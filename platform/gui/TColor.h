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

// The colour as 0xFFRRGGBB, system colours taken from the application's palette.
uint32_t ColorToRgb(TColor color);
