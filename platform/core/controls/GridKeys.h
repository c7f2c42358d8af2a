#pragma once

#include <string>

#include "platform/core/controls/GridContent.h"

// What the string grid's keys do, as a spreadsheet's do.
//
// An edit started by typing replaces the cell's text, and any key that moves (Enter, Shift+Enter,
// an arrow) accepts it and moves on; an edit started by F2 or a double click works on the text
// in place, so Left and Right move the caret. Escape cancels either. Outside an edit, Enter and
// Shift+Enter move as well.
enum class EditStart { kTyped, kInPlace };
enum class GridKey { kEnter, kShiftEnter, kLeft, kRight, kUp, kDown, kEscape, kOther };

struct EditorKeyAction {
  enum Kind { kLeaveToEditor, kAcceptAndMove, kCancel } kind = kLeaveToEditor;
  int colStep = 0, rowStep = 0;
  friend bool operator==(const EditorKeyAction&, const EditorKeyAction&) = default;
};

// A toolkit's own codes of the keys that a table names (Enter on the main keys and the keypad).
struct ToolkitKeyCodes {
  int insert, del, enter, keypadEnter, backspace, f2, escape, left, right, up, down, pageUp,
      pageDown, home, end;
};
// The editor's key that a toolkit's key code is, with these modifiers held: none with Ctrl or
// Alt, and Shift only with Enter and Escape (Shift and an arrow select in the editor).
GridKey GridKeyOf(int key, const ToolkitKeyCodes& codes, bool ctrl, bool shift, bool alt);

EditorKeyAction EditorKey(GridKey key, EditStart start);
// The cell a move of (colStep, rowStep) from `from` lands on; it stays within the data cells,
// so Enter in the last row keeps that row.
GridCell MovedCell(const GridContent& grid, GridCell from, int colStep, int rowStep);
// A clipboard text that Ctrl+V pastes as a block even into a cell's editor: one with a tab or
// a line break (the editor takes any other text itself).
bool IsBlockText(const std::string& text);

// The table's commands from the keyboard, as the desktop's tables take them: Ctrl+A selects
// every data cell, Ctrl+C or Ctrl+Insert copies, Ctrl+V or Shift+Insert pastes, Delete clears
// the selected cells, Ctrl+Z undoes, Ctrl+Y or Ctrl+Shift+Z does again. With Alt held, or any
// other key, none.
enum class GridCommand { kNone, kSelectAll, kCopy, kPaste, kClear, kUndo, kRedo };
struct CommandKey {
  enum Name { kLetter, kInsert, kDelete, kEnter, kBackspace, kF2, kOther } name = kOther;
  char letter = 0;  // 'A' to 'Z', for kLetter
  bool ctrl = false, shift = false, alt = false;
};
GridCommand GridCommandOf(const CommandKey& key);
// The command key that a toolkit's key code is, with these modifiers held: a letter's code is
// its capital's ASCII code in every toolkit (as ShortCutOf takes it); the toolkit names its
// other codes.
CommandKey CommandKeyOf(int key, const ToolkitKeyCodes& codes, bool ctrl, bool shift, bool alt);
