#pragma once

#include <QKeyEvent>

#include "platform/core/KeyRepeat.h"

// The keyboard's repeats of a held key as the display server sent them (X11), fed before the
// toolkit makes its key events; its tests feed it themselves.
KeyRepeatJudge& DisplayKeyRepeats();

// A press of Enter that repeats a held one: flagged so by the toolkit, or, for an event from the
// display server, judged so from the server's events. Such a press reaches no button or box, so
// that holding Enter clicks once.
bool IsHeldEnterRepeat(const QKeyEvent& key, bool fromDisplay);
