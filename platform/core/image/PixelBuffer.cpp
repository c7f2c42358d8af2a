/*
 * Builds a picture's pixels from one fill colour or from a ready vector.
 */
#include "platform/core/image/PixelBuffer.h"

#include <stdexcept>
#include <utility>

PixelBuffer::PixelBuffer(int32_t width, int32_t height, uint32_t fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

PixelBuffer::PixelBuffer(int32_t width, int32_t height, std::vector<uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  // At, Set and Row index without a check, so a vector of another size must be refused here.
  if (pixels_.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    throw std::invalid_argument("PixelBuffer: pixel count does not match the size");
}
