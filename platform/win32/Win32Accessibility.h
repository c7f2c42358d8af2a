#pragma once

// What a window of our own class tells a screen reader through Microsoft Active Accessibility:
// the window itself and, as simple children numbered from 1, its parts (a grid's cells). The
// standard window object answers whatever the window does not say otherwise (its parent, place
// and state). Standard controls keep what Windows gives them.
#include "platform/win32/WindowsApi.h"
// windows.h first.
#include <oleacc.h>

#include <string>

struct AccessiblePart {
  long role = ROLE_SYSTEM_CELL;
  std::wstring name, value, description;
  long state = 0;
  RECT place{};  // in the window's client area
};

// Implemented for our own windows (the peers of the grid and the image, the boxes); asked anew
// at each question, so that a screen reader holding the window's object never reaches a window
// that is gone.
class AccessibleParts {
 public:
  virtual long Role() const = 0;
  virtual std::wstring Name() const = 0;
  virtual std::wstring Description() const { return {}; }
  virtual long PartCount() const { return 0; }
  virtual AccessiblePart Part(long /*id*/) const { return {}; }
  // The part with the keyboard focus while the window has it, or 0.
  virtual long FocusedPart() const { return 0; }
  virtual long PartAt(POINT /*client*/) const { return 0; }

 protected:
  ~AccessibleParts() = default;
};

// Fastens a window's parts to it; nullptr lets them go, before they go (at WM_NCDESTROY).
void SetAccessibleParts(HWND hwnd, const AccessibleParts* parts);

// The answer to WM_GETOBJECT for a window with parts fastened to it; false where the default
// window procedure answers.
bool AnswerGetObject(HWND hwnd, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Screen readers told: the focus is on a part (or the window, 0), a part's name or value
// changed, the window's description changed, its parts changed as a whole.
void TellFocus(HWND hwnd, long part);
void TellPartChanged(HWND hwnd, long part);
void TellDescriptionChanged(HWND hwnd);
void TellPartsChanged(HWND hwnd);
