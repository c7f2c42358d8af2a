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

std::optional<RegularFileBytes> Read(const std::string& path, uint64_t maxBytes) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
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
