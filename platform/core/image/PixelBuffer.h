#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The pixels of a picture, 0xFFRRGGBB each, the top row first. Both backends draw on these
// bytes and show them, so a picture is the same on every platform.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  // Every pixel `fill`; throws std::bad_alloc past the memory there is.
  PixelBuffer(int32_t width, int32_t height, uint32_t fill = 0xFF000000u);
  PixelBuffer(int32_t width, int32_t height, std::vector<uint32_t> pixels);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int64_t x, int64_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }
  uint32_t At(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }
  void Set(int32_t x, int32_t y, uint32_t rgb) { pixels_[Index(x, y)] = rgb; }
  uint32_t* Row(int32_t y) { return pixels_.data() + Index(0, y); }
  const uint32_t* Row(int32_t y) const { return pixels_.data() + Index(0, y); }

  friend bool operator==(const PixelBuffer&, const PixelBuffer&) = default;

 private:
  size_t Index(int32_t x, int32_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  int32_t width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};
