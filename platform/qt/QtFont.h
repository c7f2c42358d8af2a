#pragma once

#include <QFont>

#include "platform/gui/TCanvas.h"

// The Qt font for one of ours: the named family first, then sans-serif families that this
// system has; a negative height is the character height in pixels. On a screen of another
// `devicePixelRatio` than 1 a family that has only bitmaps (the free "MS Sans Serif" has one
// size) is passed over: Qt would draw its 1x glyphs at the scaled advances, letters apart.
QFont ToQFont(const TFont& font, qreal devicePixelRatio = 1);
