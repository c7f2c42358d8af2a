/*
 * Puts new contents in a file in one of two ways. A device, or another existing target that is no
 * regular file, is written to directly. Otherwise an empty temporary file is claimed under a
 * random name in the target's folder, then filled, closed and renamed over the target; a failure
 * in these last steps removes it again. Separately, files are compared by volume and index, to
 * tell whether a path names the file behind standard input.
 */
#include "platform/core/system/FileReplacement.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <system_error>

#include "platform/core/Failure.h"
#include "platform/core/system/FilePath.h"

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw Failure("Cannot write file " + path + ": " + reason);
}

}  // namespace

namespace {

// The names that Windows keeps for its devices, with any extension: NUL, CON, AUX, PRN, COM1
// to COM9, LPT1 to LPT9.
bool NamesDevice(const std::filesystem::path& path) {
  // The name is cut at its first dot and compared in upper case: nul.tar.gz counts as NUL and
  // com1.txt as COM1, while com0 and com10 do not match.
  std::wstring stem = path.filename().wstring();
  stem = stem.substr(0, stem.find(L'.'));
  for (wchar_t& c : stem) c = static_cast<wchar_t>(towupper(c));
  if (stem == L"NUL" || stem == L"CON" || stem == L"AUX" || stem == L"PRN") return true;
  return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) &&
         stem[3] >= L'1' && stem[3] <= L'9';
}

void WriteAll(int fd, const std::vector<uint8_t>& bytes, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    // _write answers an int, so a piece is at most 1 GiB and its count stays positive; 3 GiB takes
    // at least three rounds.
    const int chunk = static_cast<int>(std::min<size_t>(bytes.size() - done, 1 << 30));
    const int written = _write(fd, bytes.data() + done, static_cast<unsigned>(chunk));
    if (written <= 0) Fail(path, written < 0 ? std::strerror(errno) : "No space left on device");
    done += static_cast<size_t>(written);
  }
}

// `file` is what is opened and `path` only what errors show, so a failure on the temporary file
// still names the caller's file. Without _O_CREAT in `flags` the file must exist.
void WriteTo(const std::filesystem::path& file, int flags, const std::vector<uint8_t>& bytes,
             const std::string& path) {
  const int fd = _wopen(file.c_str(), flags | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) Fail(path, std::strerror(errno));
  try {
    WriteAll(fd, bytes, path);
  } catch (...) {
    // Closed before the error goes on, since the caller then removes the file, which Windows
    // refuses while this descriptor holds it open.
    _close(fd);
    throw;
  }
  // A close can report a late write error, so the bytes count as written only after it succeeds.
  if (_close(fd) != 0) Fail(path, std::strerror(errno));
}

// A file as Windows tells it apart from every other: its volume and its 128-bit index there.
// A standard input that Wine hands over from its host comes with the index but volume 0, so an
// unknown volume matches any.
struct FileIdentity {
  ULONGLONG volume;
  uint8_t index[16];
  friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
    // Because volume 0 matches any, this equality is not transitive: volumes 1 and 2 with the same
    // index both equal volume 0, but not each other.
    return (a.volume == b.volume || a.volume == 0 || b.volume == 0) &&
           std::equal(std::begin(a.index), std::end(a.index), std::begin(b.index));
  }
};

std::optional<FileIdentity> IdentityOf(HANDLE file) {
  FileIdentity identity{};
  FILE_ID_INFO id{};
  if (GetFileInformationByHandleEx(file, FileIdInfo, &id, sizeof id)) {
    identity.volume = id.VolumeSerialNumber;
    std::memcpy(identity.index, id.FileId.Identifier, sizeof identity.index);
    return identity;
  }
  BY_HANDLE_FILE_INFORMATION information{};  // before Windows 8
  if (!GetFileInformationByHandle(file, &information)) return std::nullopt;
  identity.volume = information.dwVolumeSerialNumber;
  // High half 1 and low half 2 give 0x100000002. This fills the first 8 bytes of the index; the
  // other 8 stay 0 from the initialisation, so that whole indexes can be compared.
  const uint64_t index = (uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
  std::memcpy(identity.index, &index, sizeof index);
  return identity;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  // Access 0 asks for no reading or writing, and all sharing is allowed, so that a file in use
  // elsewhere can still be identified. The backup flag lets a folder open too.
  const HANDLE file = CreateFileW(PathFromUtf8(path).c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileIdentity> identity = IdentityOf(file);
  CloseHandle(file);
  return identity;
}

}  // namespace

void ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (path.empty()) throw Failure("Cannot write file .");
  const std::filesystem::path target = PathFromUtf8(path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(target, error);
  if (std::filesystem::is_directory(status)) Fail(path, "Is a directory");
  // A target that does not exist passes on to the temporary file, and the rename creates it.
  if (NamesDevice(target) ||
      (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)))
    return WriteTo(target, 0, bytes, path);
  std::random_device random;
  std::filesystem::path temporary;
  for (int attempt = 0;; ++attempt) {
    temporary = target;
    // The same folder keeps the rename within one volume.
    temporary.replace_filename(L".redblue-" + std::to_wstring(random()) + L".part");
    // _O_EXCL fails on a name already taken instead of opening what is there. Another name is then
    // drawn, for 101 tries at most (attempts 0 to 100).
    const int fd =
        _wopen(temporary.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd >= 0) {
      _close(fd);
      break;
    }
    if (errno != EEXIST || attempt == 100) Fail(path, std::strerror(errno));
  }
  try {
    WriteTo(temporary, _O_TRUNC, bytes, path);
    std::filesystem::rename(temporary, target, error);
    if (error) Fail(path, error.message());
  } catch (...) {
    // `error` can be overwritten here, as the exception already carries its message.
    std::filesystem::remove(temporary, error);
    throw;
  }
}

bool IsStandardInput(const std::string& path) {
  // What standard input reads from is the C library's descriptor 0, which a redirection sets.
  const auto input = reinterpret_cast<HANDLE>(_get_osfhandle(0));
  // A pipe or a console is no disk file and answers false.
  if (input == INVALID_HANDLE_VALUE || GetFileType(input) != FILE_TYPE_DISK) return false;
  const std::optional<FileIdentity> named = IdentityOf(path);
  const std::optional<FileIdentity> read = IdentityOf(input);
  return named && read && *read == *named;
}
