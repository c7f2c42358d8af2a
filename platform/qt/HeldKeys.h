#pragma once

#include <QKeyEvent>

#include "platform/core/controls/KeyRepeat.h"

// The application object's judge of the keyboard's repeats of a held key, fed with the display
// server's events (X11) before the toolkit makes its own; its tests feed it themselves.
KeyRepeatJudge& DisplayKeyRepeats();

// A press of Enter that repeats a held one: flagged so by the toolkit, or, for an event from the
// display server, judged so from the server's events (`repeats`). Such a press reaches no button
// or box, so that holding Enter clicks once.
bool IsHeldEnterRepeat(const QKeyEvent& key, bool fromDisplay, const KeyRepeatJudge& repeats);
