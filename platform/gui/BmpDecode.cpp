/*
 * Makes an RGB32 QImage from bitmap content in one of three ways: empty content gives a null
 * image, a canonical file goes through Qt's BMP reader, and anything else has its decoded pixels
 * copied row by row.
 */
#include "platform/gui/BmpDecode.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <new>

#include "platform/core/Failure.h"

QImage DecodeBmp(const BmpContent& content) {
  if (content.empty) return QImage();
  if (!content.canonical.empty()) {
    QByteArray data(reinterpret_cast<const char*>(content.canonical.data()),
                    static_cast<qsizetype>(content.canonical.size()));
    // QBuffer only points at `data`, which therefore has to outlive the reading.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // The limit is in megabytes, at four bytes a pixel, with 16 added over the truncating
    // division. It is static in Qt, so it stays set for later readers.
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
