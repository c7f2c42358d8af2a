/*
 * Without an application object, an exception from the handler reaches the caller.
 */
#include "platform/widgets/RunHandler.h"

#include "platform/widgets/TApplication.h"

void RunHandler(const std::function<void()>& handler) {
  if (Application) {
    Application->RunHandler(handler);
  } else {
    handler();
  }
}
