// Feeds arbitrary bytes through the whole bitmap load path: our header checks, then Qt's
// decoder on the checked canonical file. Any crash, sanitizer finding or leak is a fault.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstddef>
#include <cstdint>
#include <new>

#include "core/BmpFile.h"
#include "core/Failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const BmpContent content = ParseBmp({data, size});
    if (!content.canonical.empty()) {
      QByteArray bytes(reinterpret_cast<const char*>(content.canonical.data()),
                       static_cast<qsizetype>(content.canonical.size()));
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::ReadOnly);
      QImageReader reader(&buffer, "bmp");
      reader.setAllocationLimit(300);
      const QImage image = reader.read();
      (void)image;
    }
  } catch (const Failure&) {
  } catch (const std::bad_alloc&) {
  }
  return 0;
}
