#pragma once

#include <bit>

// std::bit_cast, or the compiler's own where the C++ library has none yet (the web build's).
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}
