#pragma once

#include <string>

// The desktop's clipboard, as text (UTF-8); empty when it holds no text.
std::string ClipboardText();
void SetClipboardText(const std::string& text);
