/*
 * Maps key presses to what a table does with them, inside and outside a cell's editor. Toolkit
 * codes are first turned into neutral keys, by GridKeyOf for the editor and by CommandKeyOf for
 * commands; EditorKey and GridCommandOf then decide the action. A step from EditorKey has the form
 * that MovedCell takes to find the next cell. Nothing here changes the grid or keeps state.
 */
#include "platform/core/controls/GridKeys.h"

#include <algorithm>

EditorKeyAction EditorKey(GridKey key, EditStart start) {
  switch (key) {
    case GridKey::kEnter:
      return {EditorKeyAction::kAcceptAndMove, 0, 1};
    case GridKey::kShiftEnter:
      return {EditorKeyAction::kAcceptAndMove, 0, -1};
    case GridKey::kEscape:
      return {EditorKeyAction::kCancel};
    case GridKey::kOther:
      return {};
    case GridKey::kLeft:
    case GridKey::kRight:
    case GridKey::kUp:
    case GridKey::kDown:
      break;
  }
  // A one-line editor's caret has no use for Up and Down, which move on as spreadsheets do.
  const bool horizontal = key == GridKey::kLeft || key == GridKey::kRight;
  // Returning the default action leaves the key to the editor, which moves its caret. After
  // typing, the same arrows accept the text and change cell.
  if (start == EditStart::kInPlace && horizontal) return {};
  const int colStep = key == GridKey::kLeft ? -1 : key == GridKey::kRight ? 1 : 0;
  const int rowStep = key == GridKey::kUp ? -1 : key == GridKey::kDown ? 1 : 0;
  return {EditorKeyAction::kAcceptAndMove, colStep, rowStep};
}

GridCell MovedCell(const GridContent& grid, GridCell from, int colStep, int rowStep) {
  const GridBlock data = grid.DataBlock();
  // The max calls keep each clamp range valid when the grid has no data cells, as DataBlock's
  // right or bottom is then less than its left or top.
  return {std::clamp(from.col + colStep, data.left, std::max(data.left, data.right)),
          std::clamp(from.row + rowStep, data.top, std::max(data.top, data.bottom))};
}

bool IsBlockText(const std::string& text) {
  return text.find_first_of("\t\r\n") != std::string::npos;
}

GridKey GridKeyOf(int key, const ToolkitKeyCodes& codes, bool ctrl, bool shift, bool alt) {
  if (ctrl || alt) return GridKey::kOther;
  if (key == codes.enter || key == codes.keypadEnter)
    return shift ? GridKey::kShiftEnter : GridKey::kEnter;
  if (key == codes.escape) return GridKey::kEscape;
  // This test comes after Enter and Escape, which are recognised with Shift held; moving it up
  // would lose Shift+Enter.
  if (shift) return GridKey::kOther;
  if (key == codes.left) return GridKey::kLeft;
  if (key == codes.right) return GridKey::kRight;
  if (key == codes.up) return GridKey::kUp;
  if (key == codes.down) return GridKey::kDown;
  return GridKey::kOther;
}

GridCommand GridCommandOf(const CommandKey& key) {
  if (key.alt) return GridCommand::kNone;
  // Named keys are settled inside this switch; only letters go on to the Ctrl combinations below.
  // Ctrl+Shift+Insert matches neither Insert command and gives none.
  switch (key.name) {
    case CommandKey::kInsert:
      if (key.ctrl && !key.shift) return GridCommand::kCopy;
      if (key.shift && !key.ctrl) return GridCommand::kPaste;
      return GridCommand::kNone;
    case CommandKey::kDelete:
      return key.ctrl || key.shift ? GridCommand::kNone : GridCommand::kClear;
    case CommandKey::kEnter:
    case CommandKey::kBackspace:
    case CommandKey::kF2:
    case CommandKey::kOther:
      return GridCommand::kNone;
    case CommandKey::kLetter:
      break;
  }
  if (!key.ctrl) return GridCommand::kNone;
  // With Ctrl and Shift only Z has a meaning, so Ctrl+Shift+C does not copy.
  if (key.shift) return key.letter == 'Z' ? GridCommand::kRedo : GridCommand::kNone;
  switch (key.letter) {
    case 'A':
      return GridCommand::kSelectAll;
    case 'C':
      return GridCommand::kCopy;
    case 'V':
      return GridCommand::kPaste;
    case 'Z':
      return GridCommand::kUndo;
    case 'Y':
      return GridCommand::kRedo;
    default:
      return GridCommand::kNone;
  }
}

CommandKey CommandKeyOf(int key, const ToolkitKeyCodes& codes, bool ctrl, bool shift, bool alt) {
  // The modifiers are passed on unjudged, and a key with no match stays kOther.
  CommandKey command{CommandKey::kOther, 0, ctrl, shift, alt};
  // Letters are tested first, so a toolkit code between 'A' and 'Z' is taken as a letter even if
  // it equals one of the named codes.
  if (key >= 'A' && key <= 'Z') {
    command.name = CommandKey::kLetter;
    command.letter = static_cast<char>(key);
  } else if (key == codes.insert) {
    command.name = CommandKey::kInsert;
  } else if (key == codes.del) {
    command.name = CommandKey::kDelete;
  } else if (key == codes.enter || key == codes.keypadEnter) {
    command.name = CommandKey::kEnter;
  } else if (key == codes.backspace) {
    command.name = CommandKey::kBackspace;
  } else if (key == codes.f2) {
    command.name = CommandKey::kF2;
  }
  return command;
}
