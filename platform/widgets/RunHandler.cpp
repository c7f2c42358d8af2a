#include "RunHandler.h"

#include "TApplication.h"

void RunHandler(const std::function<void()>& handler) {
  if (Application) {
    Application->RunHandler(handler);
  } else {
    handler();
  }
}
