// Feeds arbitrary bytes through the whole bitmap load path: the header checks and the decoding.
// Any crash, sanitizer finding or leak is a fault.
#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/core/Failure.h"
#include "platform/core/image/BmpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    ParseBmp({data, size});
  } catch (const Failure&) {
  } catch (const std::bad_alloc&) {
  }
  return 0;
}
