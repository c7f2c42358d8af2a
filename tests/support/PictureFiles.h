#pragma once

#include <string>

#include "platform/core/image/PixelBuffer.h"

// The picture in a PNG or BMP file, read back as a viewer would: an empty buffer when the file
// is missing or not a picture.
PixelBuffer ReadPictureFile(const std::string& path);
