/*
 * Checks how keys become actions in a table. A toolkit's code takes one of two routes:
 * CommandKeyOf and GridCommandOf turn it into a clipboard, clearing or undo command, and GridKeyOf
 * and EditorKey decide what it does while a cell is being edited. An accepted edit carries a step
 * in columns and rows, of the kind that MovedCell applies within the data cells. ToolkitKeyCodes
 * supplies the codes, so the rules need no particular toolkit.
 */
#include <gtest/gtest.h>

#include "platform/core/controls/GridKeys.h"

namespace {

TEST(GridKeys, WhatAKeyDoesInACellsEditor) {
  using A = EditorKeyAction;
  struct Case {
    const char* name;
    GridKey key;
    EditStart start;
    EditorKeyAction action;
  };
  // The two numbers after the action are the steps in columns and rows. How the edit began matters
  // for Left and Right: after typing they accept the text and move, while in place they stay with
  // the caret. Up moves in both cases.
  const Case cases[] = {
      {"Enter accepts and moves down",
       GridKey::kEnter,
       EditStart::kTyped,
       {A::kAcceptAndMove, 0, 1}},
      {"Shift+Enter moves up", GridKey::kShiftEnter, EditStart::kTyped, {A::kAcceptAndMove, 0, -1}},
      {"Enter in place too", GridKey::kEnter, EditStart::kInPlace, {A::kAcceptAndMove, 0, 1}},
      {"Right after typing moves", GridKey::kRight, EditStart::kTyped, {A::kAcceptAndMove, 1, 0}},
      {"Left after typing moves", GridKey::kLeft, EditStart::kTyped, {A::kAcceptAndMove, -1, 0}},
      {"Up after typing moves", GridKey::kUp, EditStart::kTyped, {A::kAcceptAndMove, 0, -1}},
      {"Down after typing moves", GridKey::kDown, EditStart::kTyped, {A::kAcceptAndMove, 0, 1}},
      {"Right in place is the caret's", GridKey::kRight, EditStart::kInPlace, {A::kLeaveToEditor}},
      {"Left in place is the caret's", GridKey::kLeft, EditStart::kInPlace, {A::kLeaveToEditor}},
      {"Up in place moves: no caret use",
       GridKey::kUp,
       EditStart::kInPlace,
       {A::kAcceptAndMove, 0, -1}},
      {"Escape cancels", GridKey::kEscape, EditStart::kTyped, {A::kCancel}},
      {"other keys are the editor's", GridKey::kOther, EditStart::kTyped, {A::kLeaveToEditor}},
  };
  for (const Case& c : cases) EXPECT_EQ(EditorKey(c.key, c.start), c.action) << c.name;
}

TEST(GridKeys, AMoveStaysWithinTheDataCells) {
  // The data cells are columns 1 to 4 and rows 1 to 3. A step that would leave them ends where it
  // began, without wrapping to another row or column.
  GridContent grid;
  grid.SetFixed(1, 1);
  grid.SetColCount(5);
  grid.SetRowCount(4);
  EXPECT_EQ(MovedCell(grid, {2, 2}, 0, 1), (GridCell{2, 3}));
  EXPECT_EQ(MovedCell(grid, {2, 3}, 0, 1), (GridCell{2, 3})) << "Enter in the last row";
  EXPECT_EQ(MovedCell(grid, {2, 1}, 0, -1), (GridCell{2, 1})) << "not onto the headings";
  EXPECT_EQ(MovedCell(grid, {1, 2}, -1, 0), (GridCell{1, 2})) << "not onto the labels";
  EXPECT_EQ(MovedCell(grid, {4, 2}, 1, 0), (GridCell{4, 2}));
}

TEST(GridKeys, ATextWithATabOrALineBreakIsABlock) {
  EXPECT_TRUE(IsBlockText("1\t2"));
  EXPECT_TRUE(IsBlockText("1\n"));
  EXPECT_TRUE(IsBlockText("1\r"));
  // Blanks alone do not make a block here, although ParseCellBlock would split this text into two
  // cells. A single pasted line of that kind is therefore not taken for a block.
  EXPECT_FALSE(IsBlockText("-35 40"));
  EXPECT_FALSE(IsBlockText(""));
}

TEST(GridKeys, TheCommandsThatKeysGive) {
  using C = GridCommand;
  // The fields after the letter are Ctrl, Shift and Alt in that order; those left out of an entry
  // below are false.
  const auto ctrl = [](char letter, bool shift = false) {
    return CommandKey{CommandKey::kLetter, letter, true, shift};
  };
  // Modifiers must match exactly: Ctrl+V pastes, but adding Shift or Alt gives no command. Z is
  // the letter for which Shift selects another command, redo in place of undo.
  const struct Case {
    const char* name;
    CommandKey key;
    GridCommand command;
  } cases[] = {
      {"Ctrl+A", ctrl('A'), C::kSelectAll},
      {"Ctrl+C", ctrl('C'), C::kCopy},
      {"Ctrl+Insert", {CommandKey::kInsert, 0, true}, C::kCopy},
      {"Ctrl+V", ctrl('V'), C::kPaste},
      {"Shift+Insert", {CommandKey::kInsert, 0, false, true}, C::kPaste},
      {"Delete", {CommandKey::kDelete}, C::kClear},
      {"Ctrl+Z", ctrl('Z'), C::kUndo},
      {"Ctrl+Y", ctrl('Y'), C::kRedo},
      {"Ctrl+Shift+Z", ctrl('Z', true), C::kRedo},
      {"V alone", {CommandKey::kLetter, 'V'}, C::kNone},
      {"Ctrl+Shift+V", ctrl('V', true), C::kNone},
      {"Ctrl+Alt+V", {CommandKey::kLetter, 'V', true, false, true}, C::kNone},
      {"Insert alone", {CommandKey::kInsert}, C::kNone},
      {"Ctrl+Shift+Insert", {CommandKey::kInsert, 0, true, true}, C::kNone},
      {"Shift+Delete", {CommandKey::kDelete, 0, false, true}, C::kNone},
      {"Ctrl+Delete", {CommandKey::kDelete, 0, true}, C::kNone},
      {"Ctrl+X", ctrl('X'), C::kNone},
      {"another key", {CommandKey::kOther, 0, true}, C::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(GridCommandOf(c.key), c.command) << c.name;
}

TEST(GridKeys, AToolkitsKeyCodeAsACommandKey) {
  // The named keys have codes from 1000 up, well clear of the letters ('V' is 86), so no code can
  // stand for both.
  constexpr ToolkitKeyCodes kCodes{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007,
                                   1008, 1009, 1010, 1011, 1012, 1013, 1014};
  const CommandKey v = CommandKeyOf('V', kCodes, true, false, false);
  EXPECT_EQ(v.name, CommandKey::kLetter);
  EXPECT_EQ(v.letter, 'V');
  EXPECT_TRUE(v.ctrl);
  const struct {
    int code;
    CommandKey::Name name;
  } named[] = {{1000, CommandKey::kInsert},    {1001, CommandKey::kDelete},
               {1002, CommandKey::kEnter},     {1003, CommandKey::kEnter},
               {1004, CommandKey::kBackspace}, {1005, CommandKey::kF2},
               {'1', CommandKey::kOther}};
  // Shift is held throughout, which shows that a key's name does not depend on its modifiers;
  // GridCommandOf weighs those later. The digit '1' is no letter and comes out as kOther.
  for (const auto& key : named)
    EXPECT_EQ(CommandKeyOf(key.code, kCodes, false, true, false).name, key.name) << key.code;
  // Runs both steps together, from the toolkit's code to the command.
  EXPECT_EQ(GridCommandOf(CommandKeyOf('Z', kCodes, true, true, false)), GridCommand::kRedo);
  EXPECT_EQ(GridCommandOf(CommandKeyOf(1002, kCodes, true, false, false)), GridCommand::kNone)
      << "Enter is no clipboard command";
}

TEST(GridKeys, AToolkitsKeyCodeAsAnEditorKey) {
  constexpr ToolkitKeyCodes kCodes{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007,
                                   1008, 1009, 1010, 1011, 1012, 1013, 1014};
  // Ctrl or Alt turns a key into kOther, which EditorKey leaves to the editor. Shift makes a key
  // of its own with Enter, changes nothing for Escape, and with an arrow gives kOther, so that the
  // editor can extend its selection.
  const struct {
    const char* name;
    int code;
    bool ctrl, shift, alt;
    GridKey key;
  } cases[] = {
      {"Enter", 1002, false, false, false, GridKey::kEnter},
      {"the keypad's Enter", 1003, false, false, false, GridKey::kEnter},
      {"Shift+Enter", 1002, false, true, false, GridKey::kShiftEnter},
      {"Escape", 1006, false, false, false, GridKey::kEscape},
      {"Shift+Escape", 1006, false, true, false, GridKey::kEscape},
      {"Left", 1007, false, false, false, GridKey::kLeft},
      {"Right", 1008, false, false, false, GridKey::kRight},
      {"Up", 1009, false, false, false, GridKey::kUp},
      {"Down", 1010, false, false, false, GridKey::kDown},
      {"Shift+Left selects in the editor", 1007, false, true, false, GridKey::kOther},
      {"Ctrl+Enter", 1002, true, false, false, GridKey::kOther},
      {"Alt+Down", 1010, false, false, true, GridKey::kOther},
      {"a letter", 'A', false, false, false, GridKey::kOther},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GridKeyOf(c.code, kCodes, c.ctrl, c.shift, c.alt), c.key) << c.name;
}

}  // namespace
