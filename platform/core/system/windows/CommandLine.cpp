/*
 * Asks Windows itself for the command line and the program's path, both wide, and hands them on in
 * UTF-8.
 */
#include "platform/core/system/CommandLine.h"

#include <string>
#include <system_error>

// windows.h before the headers that build on it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/core/text/Utf8.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  // Where the split fails, the C library's narrow arguments are passed on unconverted.
  if (!wide) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> arguments;
  for (int k = 1; k < count; ++k) arguments.push_back(Utf8FromWide(wide[k]));
  ::LocalFree(wide);
  return arguments;
}

void UseBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

std::string ProgramFolder() {
  std::wstring path(32768, L'\0');
  // The call answers the length it wrote, which trims the buffer; a failure answers 0, so no
  // separator is found and the result is "".
  path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? "" : Utf8FromWide(path.substr(0, slash));
}
