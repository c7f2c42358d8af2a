#pragma once

#include <QFont>

#include "platform/gui/TCanvas.h"

// The Qt font for one of ours: the named family first, then sans-serif families that this
// system has; a negative height is the character height in pixels.
QFont ToQFont(const TFont& font);
