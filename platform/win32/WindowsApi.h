#pragma once

// The Windows API for the backend, without the macros that would rename the project's own
// functions of the same names (TCanvas::TextOut, ...) in the backend's sources only.
#include <windows.h>
#undef TextOut
#undef DrawText
