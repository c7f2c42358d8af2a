#include "gui/TBitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <fstream>
#include <vector>

#include "core/BmpFile.h"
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

QImage Decode(const BmpContent& content) {
  if (content.empty) return QImage();
  if (!content.canonical.empty()) {
    QByteArray data(reinterpret_cast<const char*>(content.canonical.data()),
                    static_cast<qsizetype>(content.canonical.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(static_cast<int>(kMaxBitmapPixels * 4 / (1024 * 1024)) + 16);
    QImage image = reader.read();
    if (image.isNull()) throw Failure(kBitmapNotValid);
    return image.convertToFormat(QImage::Format_RGB32);
  }
  QImage image(content.width, content.height, QImage::Format_RGB32);
  if (image.isNull()) throw std::bad_alloc();
  for (int y = 0; y < content.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(content.width);
    std::copy_n(content.pixels.begin() + static_cast<std::ptrdiff_t>(at), content.width, row);
  }
  return image;
}

}  // namespace

TBitmap::TBitmap(QImage image) : image_(std::move(image)) {}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TCanvas>(*this);
  return *canvas_;
}

void TBitmap::LoadFromFile(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  QImage image = Decode(ParseBmp(bytes));
  image_ = std::move(image);
  canvas_.reset();
  Changed();
}
