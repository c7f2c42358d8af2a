#pragma once

#include <optional>
#include <string>

// Why the file at `path` may not be loaded as this user's code, judged as the dynamic loader
// and sudo judge paths; nothing where it may. The file and every folder above it must belong to
// root or to the user and be writable by no one else: not by all, and by their group only where
// it is the user's own (the user's private group, with no other members). A folder writable by
// all with the sticky bit (as /tmp) passes, since in it no one may replace what another owns.
// Always nothing on Windows, where the program loads no code of its own.
std::optional<std::string> WhyNotTrustedCode(const std::string& path);

// Why the shared library at `path` cannot be mapped whole, or nothing: an ELF file whose
// header, program headers or loaded segments run past its end (a file cut short) would stop
// the program with SIGBUS at its first use.
std::optional<std::string> WhyIncompleteLibrary(const std::string& path);
