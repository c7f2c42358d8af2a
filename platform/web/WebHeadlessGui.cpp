#include "platform/gui/HeadlessGui.h"

// The pictures are drawn on memory alone: no application object, no display.
void PreferOffscreenPlatform() {}

struct HeadlessGui::Toolkit {};

HeadlessGui::HeadlessGui(int&, char**, Platform) {}

HeadlessGui::~HeadlessGui() = default;
