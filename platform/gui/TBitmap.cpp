#include "platform/gui/TBitmap.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Failure.h"
#include "platform/core/image/BmpFile.h"
#include "platform/core/image/PictureFile.h"
#include "platform/core/system/RegularFile.h"

namespace {

// No picture within kMaxBitmapPixels needs more of the file than its pixels at 4 bytes, its
// headers and its colour table; the rest of a longer file is never read.
constexpr uint64_t kMaxBytesRead = kMaxBitmapPixels * 4 + 65536;

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::optional<RegularFileBytes> file = ReadRegularFile(path, kMaxBytesRead);
  if (!file) throw Failure("Cannot open file " + path);
  if (file->bytes.size() != std::min(file->size, kMaxBytesRead)) throw Failure(kStreamReadError);
  return std::move(file->bytes);
}

}  // namespace

TCanvas& TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TCanvas>(*this);
  return *canvas_;
}

void TBitmap::LoadFromFile(const std::string& path) {
  BmpContent content = ParseBmp(ReadFileBytes(path));
  pixels_ = content.empty ? PixelBuffer()
                          : PixelBuffer(content.width, content.height, std::move(content.pixels));
  canvas_.reset();
  Changed();
}

void TBitmap::SaveToFile(const std::string& path) const {
  WritePictureFile(pixels_, path);
}
