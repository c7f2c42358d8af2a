/*
 * Reads the start of a regular file, with one Read() chosen at compile time for Unix, Windows or
 * the standard library alone. The two system versions open first and then ask the open handle for
 * type and size, so both answers belong to the very file that is read. Each version sizes its
 * buffer in advance and cuts it to what arrived, while `size` keeps the length the file reported,
 * so a caller can tell a cut or short read.
 */
#include "platform/core/RegularFile.h"

#include <algorithm>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#elif defined(_WIN32)
#include <windows.h>

#include "platform/core/Utf8.h"
#else
#include <filesystem>
#include <fstream>
#endif

namespace {

#if defined(__unix__) || defined(__APPLE__)

// Closes the descriptor on every way out of Read(). Copying is barred because two owners would
// close it twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

std::optional<RegularFileBytes> Read(const std::string& path, uint64_t maxBytes) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  // The order matters: fstat needs an open descriptor, and st_mode means something only once fstat
  // has succeeded.
  if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
    return std::nullopt;
  RegularFileBytes result;
  result.size = static_cast<uint64_t>(status.st_size);
  // For a file of 10 bytes and a maxBytes of 4 the buffer gets 4 bytes and `size` stays 10.
  result.bytes.resize(static_cast<size_t>(std::min(result.size, maxBytes)));
  size_t done = 0;
  while (done < result.bytes.size()) {
    const ssize_t got = ::read(file.Get(), result.bytes.data() + done, result.bytes.size() - done);
    // A signal can interrupt a read before any data comes, so that is tried again; end of file or
    // another error ends the loop.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  result.bytes.resize(done);
  return result;
}

#elif defined(_WIN32)

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, not as null.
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
  result.bytes.resize(static_cast<size_t>(std::min(result.size, maxBytes)));
  size_t done = 0;
  while (done < result.bytes.size()) {
    // ReadFile counts in 32 bits, so a larger rest is asked for in pieces of at most 1 GiB.
    const DWORD want = static_cast<DWORD>(std::min<size_t>(result.bytes.size() - done, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(file.Get(), result.bytes.data() + done, want, &got, nullptr) || got == 0) break;
    done += got;
  }
  result.bytes.resize(done);
  return result;
}

#else

std::optional<RegularFileBytes> Read(const std::string& path, uint64_t maxBytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  // `error` is that of file_size, whose result means nothing when it is set.
  if (error || !file) return std::nullopt;
  RegularFileBytes result;
  result.size = size;
  result.bytes.resize(static_cast<size_t>(std::min<uint64_t>(size, maxBytes)));
  file.read(reinterpret_cast<char*>(result.bytes.data()),
            static_cast<std::streamsize>(result.bytes.size()));
  result.bytes.resize(static_cast<size_t>(file.gcount()));
  return result;
}

#endif

}  // namespace

std::optional<RegularFileBytes> ReadRegularFile(const std::string& path, uint64_t maxBytes) {
  return Read(path, maxBytes);
}
