#pragma once

#include <cstdint>
#include <string>

// Converts a cell text to a 32-bit signed integer: leading blanks (code 32 only), then either
// an optionally signed decimal number or a hexadecimal one after "$", "x", "X", "0x" or "0X"
// (unsigned 32 bits, taken as two's complement), with nothing after the digits.
// Any other text throws Failure(NotAnIntegerMessage(text)).
int32_t TextToInteger(const std::string& text);

// "'<text>' is not a valid integer value".
std::string NotAnIntegerMessage(const std::string& text);
