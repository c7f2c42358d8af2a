#include "platform/gui/HeadlessGui.h"

// GDI draws on memory without any application object or display.
void PreferOffscreenPlatform() {}

struct HeadlessGui::Toolkit {};

HeadlessGui::HeadlessGui(int&, char**, Platform) {}

HeadlessGui::~HeadlessGui() = default;
