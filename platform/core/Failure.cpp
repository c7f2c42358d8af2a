/*
 * Stores the message for both what() and Message().
 */
#include "platform/core/Failure.h"

Failure::Failure(const std::string& message) : std::runtime_error(message), message_(message) {}
