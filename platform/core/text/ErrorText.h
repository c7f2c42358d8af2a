#pragma once

#include <string>

// A failure's message as the error box shows it: a full stop is appended unless the message is
// empty or ends in a character whose code is not above that of the full stop.
std::string ErrorText(const std::string& message);
