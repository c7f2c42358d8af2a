#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/image/PixelBuffer.h"
#include "platform/widgets/TButton.h"
#include "platform/widgets/TForm.h"
#include "platform/widgets/TStringGrid.h"
#include "platform/widgets/TUpDown.h"

// What a window test does as a person does it, with the events that each backend's toolkit
// delivers; every call returns once the events it caused have been handled.
namespace driver {

enum class Key {
  kTab,
  kShiftTab,
  kUp,
  kDown,
  kLeft,
  kRight,
  kReturn,
  kShiftReturn,
  kKeypadEnter,
  kEscape,
  kDelete,
  kBackspace,
  kF2,
  kCtrlInsert,
  kShiftInsert,
};

// Shown, with the focus where the window puts it; true once it is the active window.
bool Show(TForm& form);
// Whether the control has the keyboard focus, itself or in a window of its own (a cell editor).
bool HasFocus(const TControl& control);
void Focus(TControl& control);
// Pressed and let go where the focus is.
void Press(Key key);
void PressCtrl(char letter);
void PressCtrlShift(char letter);
// Typed where the focus is, a character at a time, as the focus moves (the first character
// typed into a table opens the cell's editor, the rest go into it).
void Type(const std::string& text);
void Click(TButton& button);
void ClickArrow(TUpDown& upDown, TUDBtnType arrow);
void ResizeClient(TForm& form, int width, int height);
// The tooltip that the pointer resting at (x, y) in the control shows, or "" for none.
std::string TooltipAt(TControl& control, int x, int y);

// Where the table shows a cell across, from its left edge to its right (one past), in the
// table's own coordinates; and the right edge of the area the cells are shown in, where a
// vertical scroll bar begins.
struct Span {
  int left, right;
};
Span CellSpan(TStringGrid& grid, int col, int row);
int CellAreaRight(TStringGrid& grid);
bool ShowsHorizontalScrollBar(TStringGrid& grid);

// How a context menu is asked for: the pointer's right button, the Menu key or Shift+F10
// where the focus is.
enum class MenuAsk { kRightClick, kMenuKey, kShiftF10 };
// The items of the context menu asked for (at (x, y) of the control for a right click), once
// it is on the screen; then the item `choose` is chosen by the keyboard, or the menu closed with
// Esc when `choose` is empty. Nothing when no menu came up.
std::vector<std::string> ContextMenu(MenuAsk ask, TControl& control, int x, int y,
                                     const std::string& choose = "");
// The picture on the clipboard, read back as another program reads it; empty when none.
PixelBuffer ClipboardPicture();
// Files dropped on the window, as a file manager drops them.
void DropFiles(TForm& form, const std::vector<std::string>& files);

// A box of the screen's (ScreenMessageBoxes) as a person meets it while `show` shows it: its
// title, what Ctrl+C in it put on the clipboard and whether it stayed up, and whether the key
// `closeWith` then closed it. A box that the key leaves up is closed otherwise, so that no test
// waits for a person.
struct BoxMet {
  bool shown = false;
  std::string title, copied;
  bool upAfterCopy = false, closedByKey = false;
};
BoxMet MeetBox(const std::function<void()>& show, Key closeWith);

}  // namespace driver
