#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds small bitmap files for the tests: a 40-byte info header, then the colour table, then
// the rows as given.
struct BmpBuilder {
  int32_t width = 2;
  int32_t height = 2;
  uint16_t planes = 1;
  uint16_t bitCount = 24;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  std::vector<uint32_t> masks;    // written after the header when not empty
  std::vector<uint32_t> palette;  // 0x00RRGGBB entries
  std::vector<uint8_t> rows;      // empty: zero rows of the right size

  static void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  }
  static void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
  }

  std::vector<uint8_t> Build() const {
    std::vector<uint8_t> pixels = rows;
    if (pixels.empty() && (compression == 0 || compression == 3)) {
      const uint32_t stride = (static_cast<uint32_t>(width) * bitCount + 31) / 32 * 4;
      pixels.assign(
          static_cast<size_t>(stride) * static_cast<uint32_t>(height < 0 ? -height : height), 0);
    }
    const uint32_t offset = 14 + 40 + 4 * static_cast<uint32_t>(masks.size() + palette.size());
    std::vector<uint8_t> out{'B', 'M'};
    Put32(out, offset + static_cast<uint32_t>(pixels.size()));
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));
    Put16(out, planes);
    Put16(out, bitCount);
    Put32(out, compression);
    Put32(out, static_cast<uint32_t>(pixels.size()));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, colorsUsed);
    Put32(out, 0);
    for (uint32_t m : masks) Put32(out, m);
    for (uint32_t c : palette) Put32(out, c);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
  }
};
