#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/core/controls/GridContent.h"
#include "platform/core/controls/GridKeys.h"
#include "platform/core/controls/ScreenScale.h"
#include "platform/widgets/TControl.h"

class GridPeer;

enum TGridOption {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goEditing,
  goTabs,
  goRowSelect,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
};
using TGridOptions = std::set<TGridOption>;

enum TScrollStyle { ssNone, ssBoth };
enum TBorderStyle { bsNone, bsSingle };

// Asked to make the grid's RowCount `rowCount`: does so and answers true, or changes nothing
// and answers false.
using TGridRowCountEvent = std::function<bool(TObject* sender, int rowCount)>;

// A table of texts. The fixed row and column (at most one of each) stay in view as the table
// scrolls, and can be neither selected nor edited. Cells keep their texts through every change
// of RowCount and ColCount. An edit becomes the cell's text when the current cell changes or
// the focus leaves the table.
//
// Outside the editor, the clipboard keys work on blocks of data cells: Ctrl+A selects them
// all, Ctrl+C copies the selected block (or the current cell) as a cell block, and, with
// goEditing, Ctrl+V pastes a cell block at the current cell (asking OnResizeRows for the rows
// it needs), Delete clears the selected cells, and Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z
// redo, the last typed texts, pastes and clears, row count included. Enter and Shift+Enter move
// down and up, F2 edits the current cell's text and Backspace starts an edit of an empty one;
// in the editor, Enter, the arrows and Escape follow the rules of GridKeys.
class TStringGrid : public TControl {
 public:
  explicit TStringGrid(TWinControl* parent);
  ~TStringGrid() override;

  std::string Cells(int col, int row) const { return content_.Cell(col, row); }
  void SetCells(int col, int row, const std::string& text);

  int ColCount() const { return content_.ColCount(); }
  int RowCount() const { return content_.RowCount(); }
  void SetColCount(int count);
  // Rows past the new count are hidden with their texts; a current cell there moves to the
  // same column of the new last row.
  void SetRowCount(int count);
  int FixedCols() const { return content_.FixedCols(); }
  int FixedRows() const { return content_.FixedRows(); }
  void SetFixedCols(int count);
  void SetFixedRows(int count);

  // Column width and row height in pixels, not counting the grid line; every row and column
  // takes them, and any single size set before is dropped.
  int DefaultColWidth() const { return defaultColWidth_; }
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  // The sizes above are the design's; on the screen the cells take them in the proportion
  // that the form's layout takes (TForm::FitToScreen sets it), whenever they are set.
  void SetScreenScale(LayoutScale scale);
  int ScreenColWidth() const { return ScaleLength(defaultColWidth_, screenScale_); }
  int ScreenRowHeight() const { return ScaleLength(defaultRowHeight_, screenScale_); }

  void SetOptions(const TGridOptions& options);
  const TGridOptions& Options() const { return options_; }
  void SetScrollBars(TScrollStyle style);
  void SetBorderStyle(TBorderStyle style);

  // The grid coordinates of the current cell.
  int Col() const;
  int Row() const;
  void SetCurrentCell(int col, int row);

  bool Editing() const;
  // Ends an edit in progress, keeping its text.
  void CommitEdit();

  // A key pressed in the table outside the editor (CommandKeyOf): the clipboard commands, and
  // Enter, F2 and Backspace; false where it is none of them, so that it goes on to the
  // toolkit.
  bool TableKeyDown(const CommandKey& key);
  // A key pressed in the editor: true where GridKeys' rules take it.
  bool EditorKeyDown(GridKey key);
  // Ctrl+V in the editor: a block on the clipboard ends the edit and is pasted (true); any other
  // text is the editor's to take (false).
  bool PasteIntoEditor();
  // How the open edit began; the widget reports each one it opens.
  void EditStarted(EditStart start) { editStart_ = start; }

  // The command that `key` gives (GridCommandOf), done as the key does it, a failure shown by
  // the application object; false where the key gives none that the options allow, so that it
  // goes on to the toolkit.
  bool RunCommandKey(const CommandKey& key);
  // The clipboard keys' work, as the keys do it (failures are thrown, not shown).
  void SelectAll();
  void CopyToClipboard() const;
  void PasteBlock(const std::string& text);
  void ClearSelection();
  // Takes back, or does again, the last typed text, paste or clear (GridContent's Undo).
  void Undo();
  void Redo();
  // The text that an edit of the cell ended with: shown, and a change Undo takes back.
  void EnterCellText(int col, int row, const std::string& text);

  TGridRowCountEvent OnResizeRows;

  // The texts and their rules, for a backend's keys.
  const GridContent& Content() const { return content_; }

  // The selected block, or the current cell.
  GridBlock SelectedBlock() const;
  void Select(const GridBlock& block);

 private:
  // Shows every text again, after the content changed as a whole.
  void ShowContent();
  bool ResizeRows(int rowCount);
  void MoveCurrent(int colStep, int rowStep);
  void StartEdit(const std::optional<std::string>& typed);

  GridContent content_;
  TGridOptions options_;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24;
  LayoutScale screenScale_;
  EditStart editStart_ = EditStart::kInPlace;
  // Made last, once the state it may ask for is.
  GridPeer& peer_;
};
