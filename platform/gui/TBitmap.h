#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/image/PixelBuffer.h"
#include "platform/gui/TCanvas.h"

// A picture's pixels, with the canvas that draws on them (made in its initial state on first
// use).
class TBitmap {
 public:
  TBitmap() = default;
  // Its canvas refers back to it, so a bitmap stays where it was made.
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  TCanvas& Canvas();
  const PixelBuffer& Pixels() const { return pixels_; }
  PixelBuffer& Pixels() { return pixels_; }

  // Reads a bitmap file; a failure leaves this bitmap as it was. Messages name the file
  // exactly as `path` gives it.
  void LoadFromFile(const std::string& path);

  // Writes the picture to `path`: BMP when the name ends in ".bmp" (in any case), PNG
  // otherwise. An empty bitmap or a file that cannot be written is a failure.
  void SaveToFile(const std::string& path) const;

  // Whoever shows the bitmap hears of every change here.
  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }
  void Changed() const {
    if (onChange_) onChange_();
  }

 private:
  PixelBuffer pixels_;
  std::unique_ptr<TCanvas> canvas_;
  std::function<void()> onChange_;
};
