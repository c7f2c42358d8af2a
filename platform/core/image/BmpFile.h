#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Pictures with more pixels than this are refused with "Out of memory" (8192 x 8192:
// 256 MB at 4 bytes a pixel).
inline constexpr uint64_t kMaxBitmapPixels = 8192ull * 8192ull;

inline constexpr const char* kStreamReadError = "Stream read error";
inline constexpr const char* kBitmapNotValid = "Bitmap image is not valid";

// A bitmap file checked and decoded: `pixels` are 0xFFRRGGBB, the top row first. Colour masks
// narrower than 8 bits are widened by repeating their bits, wider ones keep their top 8 bits; an
// alpha channel is dropped.
struct BmpContent {
  bool empty = false;  // a file of 0 bytes: a 0 x 0 picture
  int32_t width = 0;
  int32_t height = 0;  // always positive here
  std::vector<uint32_t> pixels;
};

// Checks every header field, mask, colour table and size against the file and decodes it,
// throwing Failure(kStreamReadError) when the file ends inside what it promises,
// Failure(kBitmapNotValid) for anything that is not a bitmap we can make, and std::bad_alloc
// for more than kMaxBitmapPixels pixels.
BmpContent ParseBmp(std::span<const uint8_t> file);
