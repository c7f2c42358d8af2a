#pragma once

// Makes the fonts that the program draws with available to Qt from their files, whether or not
// fontconfig lists them: "MS Sans Serif" from Debian's fonts-wine, and DejaVu Sans from
// fonts-dejavu-core for every size that font has no strike of and for the boxes, so that a
// machine whose fontconfig knows no scalable font (a stale cache) draws the same text. Without
// the files the usual fallback families serve. Call once a GUI application object exists.
void RegisterProgramFonts();
