#include "platform/core/Terminal.h"

#ifdef _WIN32
#include <windows.h>

// A console, and not the NUL device, which the C library takes for a terminal too.
bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  return ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

int StandardErrorColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!::GetConsoleScreenBufferInfo(::GetStdHandle(STD_ERROR_HANDLE), &info)) return 80;
  return info.srWindow.Right - info.srWindow.Left + 1;
}
#else
#include <sys/ioctl.h>
#include <unistd.h>

bool StandardErrorIsTerminal() {
  return isatty(STDERR_FILENO) != 0;
}

int StandardErrorColumns() {
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}
#endif
