/*
 * Turns a pixel buffer into the bytes of a BMP or PNG file and writes them to disk.
 * WritePictureFile picks the encoder from the path's ending and passes the finished bytes to
 * ReplaceFileContents. The BMP is assembled here field by field, while the PNG is made by
 * stb_image_write, which hands its output back through AppendBytes.
 */
#include "platform/core/image/PictureFile.h"

#include <stdexcept>
#include <string>

#include "platform/core/Failure.h"
#include "platform/core/system/FileReplacement.h"
#include "platform/core/text/Utf8.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

void CheckNotEmpty(const PixelBuffer& pixels) {
  if (pixels.Empty()) throw std::invalid_argument("an empty picture has no file form");
}

void Put16(std::vector<uint8_t>& out, uint32_t value) {
  // Low byte first, as BMP fields require; the cast drops the higher bits.
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Red, green and blue bytes of each pixel, the top row first.
std::vector<uint8_t> RgbRows(const PixelBuffer& pixels) {
  std::vector<uint8_t> rgb;
  rgb.reserve(static_cast<size_t>(pixels.Width()) * static_cast<size_t>(pixels.Height()) * 3);
  for (int32_t y = 0; y < pixels.Height(); ++y) {
    const uint32_t* row = pixels.Row(y);
    for (int32_t x = 0; x < pixels.Width(); ++x) {
      rgb.push_back(static_cast<uint8_t>(row[x] >> 16));
      rgb.push_back(static_cast<uint8_t>(row[x] >> 8));
      rgb.push_back(static_cast<uint8_t>(row[x]));
    }
  }
  return rgb;
}

void AppendBytes(void* context, void* data, int size) {
  // `context` is the vector that EncodePng passes in. Appending keeps the result whole even if the
  // output comes in several pieces.
  auto& out = *static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const PixelBuffer& pixels) {
  CheckNotEmpty(pixels);
  const auto width = static_cast<uint32_t>(pixels.Width());
  const auto height = static_cast<uint32_t>(pixels.Height());
  // Rows are padded to a multiple of four bytes: width 3 needs 9 bytes and takes 12.
  const uint32_t stride = (width * 3 + 3) / 4 * 4, offset = 14 + 40;
  std::vector<uint8_t> out{'B', 'M'};
  out.reserve(offset + static_cast<size_t>(stride) * height);
  // Position alone tells a reader what each field is, so the order and widths must stay: 14 bytes
  // of file header, then 40 of picture header.
  Put32(out, offset + stride * height);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height);
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, stride * height);
  Put32(out, 2835);  // 72 dots per inch, in dots per metre
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  // The positive height written above declares the rows bottom up, so the last row goes first.
  for (int32_t y = pixels.Height() - 1; y >= 0; --y) {
    const uint32_t* row = pixels.Row(y);
    for (uint32_t x = 0; x < width; ++x) {
      out.push_back(static_cast<uint8_t>(row[x]));
      out.push_back(static_cast<uint8_t>(row[x] >> 8));
      out.push_back(static_cast<uint8_t>(row[x] >> 16));
    }
    out.insert(out.end(), stride - width * 3, 0);
  }
  return out;
}

std::vector<uint8_t> EncodePng(const PixelBuffer& pixels) {
  CheckNotEmpty(pixels);
  const std::vector<uint8_t> rgb = RgbRows(pixels);
  std::vector<uint8_t> out;
  if (!stbi_write_png_to_func(AppendBytes, &out, pixels.Width(), pixels.Height(), 3, rgb.data(),
                              pixels.Width() * 3))
    throw std::bad_alloc();
  return out;
}

bool NamesBmp(const std::string& name) {
  if (name.size() < 4) return false;
  std::string end = name.substr(name.size() - 4);
  // Only ASCII letters are lowered, so the result does not depend on the locale.
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".bmp";
}

void WritePictureFile(const PixelBuffer& pixels, const std::string& path) {
  // Tested before encoding so that the caller gets a Failure naming the path, not the encoders'
  // std::invalid_argument.
  if (pixels.Empty()) throw Failure("Cannot write an empty picture to " + path);
  ReplaceFileContents(path, NamesBmp(path) ? EncodeBmp(pixels) : EncodePng(pixels));
}
