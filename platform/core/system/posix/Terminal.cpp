/*
 * Asks the terminal driver about standard error.
 */
#include "platform/core/system/Terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

bool StandardErrorIsTerminal() {
  return isatty(STDERR_FILENO) != 0;
}

int StandardErrorColumns() {
  winsize size{};
  // A terminal whose size was never set can answer 0 columns.
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}
