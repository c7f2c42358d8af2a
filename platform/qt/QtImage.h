#pragma once

#include <QImage>

#include "platform/core/image/PixelBuffer.h"

// The pixels as a QImage that draws on them in place (no copy): valid while `pixels` lives
// and keeps its size.
inline QImage ImageOver(PixelBuffer& pixels) {
  if (pixels.Empty()) return QImage();
  return QImage(reinterpret_cast<uchar*>(pixels.Row(0)), pixels.Width(), pixels.Height(),
                static_cast<qsizetype>(pixels.Width()) * 4, QImage::Format_RGB32);
}

// The pixels as a QImage to read or show, without a copy.
inline QImage ImageOf(const PixelBuffer& pixels) {
  if (pixels.Empty()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(pixels.Row(0)), pixels.Width(), pixels.Height(),
                static_cast<qsizetype>(pixels.Width()) * 4, QImage::Format_RGB32);
}
