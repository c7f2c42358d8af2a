#include "platform/core/system/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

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

bool IsRegularFile(const struct stat& status) {
  return S_ISREG(status.st_mode);
}

std::optional<RegularFileBytes> Read(const std::string& path, uint64_t maxBytes) {
  // What is no regular file is not opened at all: opening a device can do something, and a FIFO
  // opened under node (WebAssembly) waits for a writer whatever the flags say.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !IsRegularFile(status)) return std::nullopt;
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer. It is checked
  // again once open, as the name may have been given to another file in between.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !IsRegularFile(status))
    return std::nullopt;
  RegularFileBytes result;
  result.size = static_cast<uint64_t>(status.st_size);
  result.bytes.resize(static_cast<size_t>(std::min(result.size, maxBytes)));
  size_t done = 0;
  while (done < result.bytes.size()) {
    const ssize_t got = ::read(file.Get(), result.bytes.data() + done, result.bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  result.bytes.resize(done);
  return result;
}

}  // namespace

std::optional<RegularFileBytes> ReadRegularFile(const std::string& path, uint64_t maxBytes) {
  return Read(path, maxBytes);
}
