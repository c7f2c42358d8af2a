#pragma once

#include <functional>

// Runs a control's event handler: through the application object, which shows whatever
// escapes it in the error box, when there is one; as a plain call otherwise.
void RunHandler(const std::function<void()>& handler);
