/*
 * Judges a library before its code is loaded, by two separate checks that each answer a reason as
 * text, or nothing. The ownership check resolves the path, then puts the file and each folder up
 * to the root through one test of owner and mode bits, stopping at the first reason. The
 * completeness check uses plain file reads on the ELF headers, so that a short file is found
 * without being mapped.
 */
#include "platform/core/system/CodeTrust.h"

#include <elf.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace {

// The user's private group: named as the user, the user's primary group, with no other member.
bool IsOwnGroup(gid_t group) {
  const struct passwd* user = getpwuid(geteuid());
  if (!user || user->pw_gid != group) return false;
  const struct group* entry = getgrgid(group);
  if (!entry || std::strcmp(entry->gr_name, user->pw_name) != 0) return false;
  for (char** member = entry->gr_mem; member && *member; ++member)
    if (std::strcmp(*member, user->pw_name) != 0) return false;
  return true;
}

// The caller passes resolved paths, so lstat judges the entry itself. The sticky bit counts only
// for a folder; it excuses writing by all and by the group, but not a foreign owner.
std::optional<std::string> WhyNotTrustedEntry(const std::string& path, bool folder) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return path + ": " + std::strerror(errno);
  if (status.st_uid != 0 && status.st_uid != geteuid()) return path + " belongs to another user";
  const bool sticky = folder && (status.st_mode & S_ISVTX);
  if ((status.st_mode & S_IWOTH) && !sticky) return path + " can be written by every user";
  if ((status.st_mode & S_IWGRP) && !sticky && status.st_gid != 0 && !IsOwnGroup(status.st_gid))
    return path + " can be written by other users of its group";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WhyNotTrustedCode(const std::string& path) {
  // Links are resolved first, so that the walk covers the folders that really hold the file.
  const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr),
                                                         &std::free);
  if (!real) return path + ": " + std::strerror(errno);
  std::string entry = real.get();
  if (auto why = WhyNotTrustedEntry(entry, false)) return why;
  while (entry != "/") {
    const size_t slash = entry.rfind('/');
    // /usr/lib/a.so leads to /usr/lib, /usr and then /. A slash at 0 gives the root, as cutting
    // there would leave an empty path.
    entry = slash == 0 ? "/" : entry.substr(0, slash);
    if (auto why = WhyNotTrustedEntry(entry, true)) return why;
  }
  return std::nullopt;
}

std::optional<std::string> WhyIncompleteLibrary(const std::string& path) {
  // Opened at its end, so that tellg gives the size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return "it cannot be read";
  const uint64_t size = static_cast<uint64_t>(file.tellg());
  const auto read = [&file](uint64_t at, void* into, size_t bytes) {
    file.seekg(static_cast<std::streamoff>(at));
    return static_cast<bool>(
        file.read(static_cast<char*>(into), static_cast<std::streamsize>(bytes)));
  };
  Elf64_Ehdr header{};
  if (size < sizeof header || !read(0, &header, sizeof header) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
    return "it is no 64-bit shared library";
  const auto within = [size](uint64_t offset, uint64_t bytes) {
    // Subtracting cannot wrap as offset + bytes could: with size 100, 20 bytes at 90 fail, since
    // only 10 are left.
    return offset <= size && bytes <= size - offset;
  };
  if (header.e_phentsize != sizeof(Elf64_Phdr) ||
      !within(header.e_phoff, uint64_t{header.e_phnum} * sizeof(Elf64_Phdr)) ||
      !within(header.e_shoff, uint64_t{header.e_shnum} * header.e_shentsize))
    return "it is cut short";
  for (uint16_t k = 0; k < header.e_phnum; ++k) {
    Elf64_Phdr segment{};
    if (!read(header.e_phoff + uint64_t{k} * sizeof segment, &segment, sizeof segment))
      return "it is cut short";
    // The size in the file counts, not the size in memory, which may be larger and is then filled
    // with zeros.
    if (segment.p_type == PT_LOAD && !within(segment.p_offset, segment.p_filesz))
      return "it is cut short";
  }
  return std::nullopt;
}
