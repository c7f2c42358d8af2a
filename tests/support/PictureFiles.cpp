/*
 * Reads the whole file into memory and picks the decoder by its first two bytes: "BM" goes to the
 * program's own parser, anything else to stb_image, built here with PNG support only and internal
 * linkage.
 */
#include "tests/support/PictureFiles.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Failure.h"
#include "platform/core/image/BmpFile.h"
#include "platform/core/system/FilePath.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>

PixelBuffer ReadPictureFile(const std::string& path) {
  std::ifstream file(PathFromUtf8(path), std::ios::binary);
  // A file that cannot be opened gives no bytes, which fail the "BM" test and then the PNG
  // decoder.
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>()};
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    try {
      BmpContent content = ParseBmp(bytes);
      return PixelBuffer(content.width, content.height, std::move(content.pixels));
    } catch (const Failure&) {
      return {};
    }
  }
  int width = 0, height = 0, channels = 0;
  // The final 3 asks for RGB whatever the file stores, so pixels lie three bytes apart and alpha
  // is dropped.
  unsigned char* rgb = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                             &height, &channels, 3);
  if (!rgb) return {};
  PixelBuffer pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = rgb + (static_cast<size_t>(y) * width + x) * 3;
      // Bytes 12, 34, 56 in hex become 0xFF123456, fully opaque.
      pixels.Set(x, y, 0xFF000000u | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
    }
  }
  stbi_image_free(rgb);
  return pixels;
}
