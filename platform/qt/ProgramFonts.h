#pragma once

// Makes the fonts that the program names available to Qt where the system has them but
// fontconfig does not list them: "MS Sans Serif" from Debian's fonts-wine. Without the file
// the usual fallback families serve. Call once a GUI application object exists.
void RegisterProgramFonts();
