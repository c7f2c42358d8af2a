// Reads the running program's window as a screen reader on Windows does, from another process
// through Microsoft Active Accessibility: the point table's size, its first row, the cell with
// the focus, and the plane's name and description, one line each in UTF-8.
// Usage: read-accessible.exe. Exit 1 when the window or its objects are not found.
#include "platform/win32/WindowsApi.h"
// windows.h first.
#include <oleacc.h>

#include <cstdio>
#include <string>

#include "platform/core/text/Utf8.h"

namespace {

// The first child window of a class, searched through every level.
HWND ChildOfClass(HWND parent, const wchar_t* className) {
  struct Search {
    const wchar_t* className;
    HWND found;
  } search{className, nullptr};
  ::EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        wchar_t name[64] = {};
        ::GetClassNameW(hwnd, name, 64);
        if (std::wstring(name) != s.className) return TRUE;
        s.found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

VARIANT Part(long part) {
  VARIANT child;
  ::VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = part;
  return child;
}

std::string Text(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*),
                 long part) {
  BSTR text = nullptr;
  if (FAILED((object->*get)(Part(part), &text)) || !text) return "";
  std::string utf8 = Utf8FromWide(std::wstring(text, ::SysStringLen(text)));
  ::SysFreeString(text);
  return utf8;
}

long Role(IAccessible* object, long part) {
  VARIANT role;
  ::VariantInit(&role);
  return SUCCEEDED(object->get_accRole(Part(part), &role)) && role.vt == VT_I4 ? role.lVal : -1;
}

// One line: "what: text", with line breaks shown as \n.
void Say(const std::string& what, std::string text) {
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    text.replace(at, 1, "\\n");
  std::printf("%s: %s\n", what.c_str(), text.c_str());
}

IAccessible* ObjectOf(HWND hwnd) {
  IAccessible* object = nullptr;
  if (!hwnd || FAILED(::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT),
                                                   __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&object))))
    return nullptr;
  return object;
}

int ReadWindow() {
  HWND window = ::FindWindowW(L"RedblueForm", nullptr);
  if (!window) return std::fprintf(stderr, "no window of the program\n"), 1;
  IAccessible* table = ObjectOf(ChildOfClass(window, L"RedblueGrid"));
  IAccessible* plane = ObjectOf(ChildOfClass(window, L"RedblueImage"));
  if (!table || !plane) return std::fprintf(stderr, "no accessible table or plane\n"), 1;
  long count = 0;
  table->get_accChildCount(&count);
  Say("table", "role " + std::to_string(Role(table, CHILDID_SELF)) + ", " + std::to_string(count) +
                   " parts");
  std::string row;
  for (long part = 1; part <= 10 && part <= count; ++part)
    row += (part > 1 ? "|" : "") + Text(table, &IAccessible::get_accName, part);
  Say("rows 0 and 1", row);
  VARIANT focus;
  ::VariantInit(&focus);
  if (SUCCEEDED(table->get_accFocus(&focus)) && focus.vt == VT_I4 && focus.lVal > 0) {
    Say("focus", Text(table, &IAccessible::get_accName, focus.lVal) + " (" +
                     Text(table, &IAccessible::get_accDescription, focus.lVal) + ")");
  } else {
    Say("focus", "none");
  }
  Say("plane", "role " + std::to_string(Role(plane, CHILDID_SELF)) + ", " +
                   Text(plane, &IAccessible::get_accName, CHILDID_SELF));
  Say("description", Text(plane, &IAccessible::get_accDescription, CHILDID_SELF));
  table->Release();
  plane->Release();
  return 0;
}

}  // namespace

int main() {
  if (FAILED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  const int status = ReadWindow();
  ::CoUninitialize();
  return status;
}
