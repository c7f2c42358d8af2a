#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The first `maxBytes` bytes of the file at `path`, or nothing when it is not a regular file
// that can be opened for reading. The open never blocks: a FIFO, a folder, a device, a socket
// or a dangling link gives nothing at once, as a missing file does. A read that ends early
// (the file shrank or failed under us) gives the bytes read so far; `size` tells how many the
// file claimed.
struct RegularFileBytes {
  std::vector<uint8_t> bytes;
  uint64_t size = 0;
};
std::optional<RegularFileBytes> ReadRegularFile(const std::string& path, uint64_t maxBytes);
