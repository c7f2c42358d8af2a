// The Windows programs carry their icon and version, as Explorer shows them.
#include <gtest/gtest.h>
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <string>
#include <vector>

#include "platform/core/text/Utf8.h"

namespace {

// One string of the version resource's English (United States), Unicode block.
std::wstring VersionString(const std::wstring& program, const std::wstring& name) {
  // The size call insists on this output parameter, but its value has no use.
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(program.c_str(), &ignored);
  // Each failure returns a text of its own, which never equals the expected value, so the failed
  // comparison tells which step went wrong.
  if (size == 0) return L"(no version resource)";
  std::vector<char> data(size);
  if (!::GetFileVersionInfoW(program.c_str(), 0, size, data.data())) return L"(unreadable)";
  void* value = nullptr;
  UINT length = 0;
  const std::wstring key = L"\\StringFileInfo\\040904B0\\" + name;
  // VerQueryValueW makes value point into data, so the string has to be copied into the result
  // before data is destroyed.
  if (!::VerQueryValueW(data.data(), key.c_str(), &value, &length)) return L"(missing)";
  return static_cast<const wchar_t*>(value);
}

TEST(WindowsResources, TheProgramsCarryTheirVersionAndIcon) {
  for (const std::string& path : {std::string(REDBLUE_SOLVE_EXE), std::string(REDBLUE_EXE)}) {
    const std::wstring program = WideFromUtf8(path);
    EXPECT_EQ(VersionString(program, L"FileVersion"), WideFromUtf8(REDBLUE_VERSION)) << path;
    EXPECT_EQ(VersionString(program, L"ProductName"), L"redblue") << path;
    // With index -1 the call extracts nothing and returns the number of icons in the file.
    EXPECT_EQ(::ExtractIconExW(program.c_str(), -1, nullptr, nullptr, 0), 1u) << path;
    HICON icon = nullptr;
    ASSERT_EQ(::ExtractIconExW(program.c_str(), 0, &icon, nullptr, 1), 1u) << path;
    ICONINFO info{};
    // GetIconInfo creates copies of the colour and mask bitmaps that belong to the caller, so both
    // are deleted below in addition to the icon.
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, 32) << path;
    EXPECT_EQ(bitmap.bmHeight, 32) << path;
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    ::DestroyIcon(icon);
  }
}

}  // namespace
