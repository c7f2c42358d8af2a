#include "platform/core/system/FileReplacement.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

#include "platform/core/Failure.h"
#include "platform/core/system/posix/TemporaryFileGuard.h"

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw Failure("Cannot write file " + path + ": " + reason);
}

}  // namespace

namespace {

// The temporary file that a signal must not leave behind. A signal handler can reach nothing
// but static storage, so the path is kept here while the file exists.
char pendingTemporary[PATH_MAX + 1];
volatile sig_atomic_t temporaryPending = 0;

extern "C" void RemoveTemporaryAndDie(int signal) {
  if (temporaryPending) unlink(pendingTemporary);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The signals that end a run held back for a moment: none comes between a temporary file's
// making and its guard.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kEndingSignals) sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  // Closes it, answering the error that a close can report (a full disk on some systems).
  int Close() {
    const int status = close(fd_);
    fd_ = -1;
    return status;
  }

 private:
  int fd_;
};

std::string Reason(int error) {
  return std::strerror(error);
}

void WriteAll(int fd, const std::vector<uint8_t>& bytes, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail(path, Reason(written < 0 ? errno : ENOSPC));
    done += static_cast<size_t>(written);
  }
}

// A device, a pipe, or a file with other names: its bytes are written where it is.
void WriteInPlace(const std::string& path, const std::vector<uint8_t>& bytes, bool truncate) {
  FileDescriptor file(
      open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (truncate ? O_TRUNC : 0)));
  if (file.Get() < 0) Fail(path, Reason(errno));
  WriteAll(file.Get(), bytes, path);
  if (file.Close() != 0) Fail(path, Reason(errno));
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A hidden name beside the file, for mkstemp; a shorter one where the file's own name leaves
// no room for it.
std::string TemporaryTemplate(const std::string& target) {
  const std::string folder = FolderOf(target), name = NameOf(target);
  const std::string hidden =
      name.size() + 8 <= NAME_MAX ? "." + name + ".XXXXXX" : ".redblue-XXXXXX";
  return (folder == "/" ? "" : folder) + "/" + hidden;
}

mode_t NewFileMode() {
#ifdef __EMSCRIPTEN__
  // WebAssembly's file system answers a umask of its own (0777: every file unreadable); node,
  // which the files are really written through, has the user's.
  const auto mask = static_cast<mode_t>(
      EM_ASM_INT({ return typeof process == 'object' && process.umask ? process.umask() : 18; }));
#else
  const mode_t mask = umask(0);
  umask(mask);
#endif
  return 0666 & ~mask;
}

// The old file's owner and group on the new one. Only root may give a file away; a user still
// keeps the group where it is one of the user's. Neither failing is an error.
void KeepOwner(int fd, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) == 0) return;
  [[maybe_unused]] const int kept = fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

// The file named `target` replaced by a new one holding `bytes`, with `mode` and the old
// file's owner where it can.
void ReplaceRegularFile(const std::string& path, const std::string& target,
                        const std::vector<uint8_t>& bytes, mode_t mode, const struct stat* old) {
  std::string temporary = TemporaryTemplate(target);
  std::unique_ptr<TemporaryFileGuard> guard;
  int fd = -1;
  {
    const SignalsHeld held;
    fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd >= 0) guard = std::make_unique<TemporaryFileGuard>(temporary);
  }
  FileDescriptor file(fd);
  if (file.Get() < 0) Fail(path, Reason(errno));
  try {
    WriteAll(file.Get(), bytes, path);
    if (old) KeepOwner(file.Get(), *old);
    if (fchmod(file.Get(), mode) != 0 || fsync(file.Get()) != 0 || file.Close() != 0)
      Fail(path, Reason(errno));
    if (rename(temporary.c_str(), target.c_str()) != 0) Fail(path, Reason(errno));
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Standard output or error, named by a path (/dev/stdout, or the file it was sent to).
bool IsStandardOutput(const struct stat& named) {
  for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat open {};
    if (fstat(fd, &open) == 0 && SameFile(open, named)) return true;
  }
  return false;
}

}  // namespace

TemporaryFileGuard::TemporaryFileGuard(const std::string& path) {
  if (path.size() > PATH_MAX) return;
  std::memcpy(pendingTemporary, path.c_str(), path.size() + 1);
  temporaryPending = 1;
  for (size_t k = 0; k < std::size(kEndingSignals); ++k) {
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndDie;
    sigemptyset(&action.sa_mask);
    sigaction(kEndingSignals[k], &action, &previous_[k]);
  }
}

TemporaryFileGuard::~TemporaryFileGuard() {
  for (size_t k = 0; k < std::size(kEndingSignals); ++k)
    sigaction(kEndingSignals[k], &previous_[k], nullptr);
  temporaryPending = 0;
}

void ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (path.empty()) throw Failure("Cannot write file .");
  struct stat named {};
  if (stat(path.c_str(), &named) != 0) {
    const int error = errno;
    struct stat link {};
    if (error == ENOENT && lstat(path.c_str(), &link) == 0) Fail(path, "it is a link to nothing");
    if (error != ENOENT) Fail(path, Reason(error));
    ReplaceRegularFile(path, path, bytes, NewFileMode(), nullptr);
    return;
  }
  if (S_ISDIR(named.st_mode)) Fail(path, Reason(EISDIR));
  if (!S_ISREG(named.st_mode)) return WriteInPlace(path, bytes, false);
  if (access(path.c_str(), W_OK) != 0) Fail(path, Reason(errno));
  if (named.st_nlink > 1 || IsStandardOutput(named)) return WriteInPlace(path, bytes, true);
  // Through any links, to the file itself, which is replaced in its own folder.
  const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr),
                                                         &std::free);
  if (!real) Fail(path, Reason(errno));
  ReplaceRegularFile(path, real.get(), bytes, named.st_mode & 07777, &named);
}

bool IsStandardInput(const std::string& path) {
  struct stat named {
  }, input{};
  return stat(path.c_str(), &named) == 0 && fstat(STDIN_FILENO, &input) == 0 &&
         S_ISREG(input.st_mode) && SameFile(named, input);
}
