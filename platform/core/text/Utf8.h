#pragma once

#include <string>

// Texts are UTF-8 inside the program; Windows' wide API speaks UTF-16. A byte sequence that is
// not UTF-8 becomes U+FFFD, one for each byte that starts no character, and an unpaired
// surrogate does the same the other way.
std::u16string Utf16FromUtf8(const std::string& text);
std::string Utf8FromUtf16(const std::u16string& text);

// The wide text of the platform's API (UTF-16 where wchar_t has 16 bits, as on Windows).
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);
