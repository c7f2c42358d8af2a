#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/image/PixelBuffer.h"

// A picture as the bytes of a file: BMP with 24 bits a pixel and rows bottom up, as Windows
// writes them, or PNG with 8-bit RGB. An empty picture has no file form (std::invalid_argument).
std::vector<uint8_t> EncodeBmp(const PixelBuffer& pixels);
std::vector<uint8_t> EncodePng(const PixelBuffer& pixels);

// BMP when the name ends in ".bmp", in any case; PNG otherwise.
bool NamesBmp(const std::string& name);

// Writes the picture to the file `path` (UTF-8) in the format its name gives, as
// ReplaceFileContents writes a file. Throws Failure("Cannot write an empty picture to <path>")
// or Failure("Cannot write file <path>: <reason>").
void WritePictureFile(const PixelBuffer& pixels, const std::string& path);
