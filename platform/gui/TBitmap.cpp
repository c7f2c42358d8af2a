#include "gui/TBitmap.h"

#include <fstream>
#include <vector>

#include "core/BmpFile.h"
#include "gui/BmpDecode.h"
#include "core/Failure.h"

namespace {

// No picture within kMaxBitmapPixels needs more of the file than its pixels at 4 bytes, its
// headers and its colour table; the rest of a longer file is never read.
constexpr uint64_t kMaxBytesRead = kMaxBitmapPixels * 4 + 65536;

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Failure("Cannot open file " + path);
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  if (size < 0) throw Failure("Cannot open file " + path);
  file.seekg(0);
  std::vector<uint8_t> bytes(std::min<uint64_t>(static_cast<uint64_t>(size), kMaxBytesRead));
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (static_cast<size_t>(file.gcount()) != bytes.size()) throw Failure(kStreamReadError);
  return bytes;
}

}  // namespace

TBitmap::TBitmap(QImage image) : image_(std::move(image)) {}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TCanvas>(*this);
  return *canvas_;
}

void TBitmap::LoadFromFile(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  QImage image = DecodeBmp(ParseBmp(bytes));
  image_ = std::move(image);
  canvas_.reset();
  Changed();
}
