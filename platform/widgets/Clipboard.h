#pragma once

#include <string>

#include "platform/core/image/PixelBuffer.h"

// The desktop's clipboard, as text (UTF-8); empty when it holds no text.
std::string ClipboardText();
void SetClipboardText(const std::string& text);
// A picture on the clipboard, in the image forms the desktop's programs paste (pixel for pixel).
void SetClipboardPicture(const PixelBuffer& pixels);
