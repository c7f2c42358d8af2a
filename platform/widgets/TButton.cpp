/*
 * A press passes the button as sender; without OnClick it does nothing.
 */
#include "platform/widgets/TButton.h"

#include "platform/widgets/RunHandler.h"

void TButton::Click() {
  RunHandler([this] {
    if (OnClick) OnClick(this);
  });
}
