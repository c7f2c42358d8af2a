/*
 * Reads the start of a disk file through the Windows API. One handle serves the type test, the
 * size and the reads, so all three concern the same file even if its name is given to another
 * meanwhile.
 */
#include "platform/core/system/RegularFile.h"

#include <windows.h>

#include <algorithm>

#include "platform/core/text/Utf8.h"

namespace {

// Closes its handle on each way out; it cannot be copied, as two owners would close the handle
// twice.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

std::optional<RegularFileBytes> Read(const std::string& path, uint64_t maxBytes) {
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open; a device or a pipe does, and
  // its type tells it from a file on a disk.
  const FileHandle file(::CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (file.Get() == INVALID_HANDLE_VALUE || ::GetFileType(file.Get()) != FILE_TYPE_DISK ||
      !::GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0)
    return std::nullopt;
  RegularFileBytes result;
  result.size = static_cast<uint64_t>(size.QuadPart);
  // The limit comes before the allocation: 10 bytes with `maxBytes` 4 give a buffer of 4, while
  // `size` stays 10.
  result.bytes.resize(static_cast<size_t>(std::min(result.size, maxBytes)));
  size_t done = 0;
  while (done < result.bytes.size()) {
    // ReadFile counts in 32 bits, so a long read goes in pieces of at most 1 GiB.
    const DWORD want = static_cast<DWORD>(std::min<size_t>(result.bytes.size() - done, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(file.Get(), result.bytes.data() + done, want, &got, nullptr) || got == 0) break;
    done += got;
  }
  // Drops the zeros that no read filled.
  result.bytes.resize(done);
  return result;
}

}  // namespace

std::optional<RegularFileBytes> ReadRegularFile(const std::string& path, uint64_t maxBytes) {
  return Read(path, maxBytes);
}
