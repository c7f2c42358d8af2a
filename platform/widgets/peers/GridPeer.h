#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/controls/GridContent.h"
#include "platform/core/controls/GridKeys.h"
#include "platform/widgets/peers/ControlPeer.h"

class TStringGrid;
class TWinControl;

// How a table looks and what it lets the user do, as the toolkit shows it.
struct GridLook {
  bool lines = false;        // a line between cells
  bool rangeSelect = false;  // blocks of cells, not only the current one
  bool editing = false;      // cells that take typing
  bool tabs = false;         // Tab moves between cells instead of on to the next control
  bool rowSelect = false, rowSizing = false, colSizing = false, rowMoving = false,
       colMoving = false;
};

// A table of cells drawn from the grid's content (TStringGrid's Cells and counts), the fixed row
// and column as headings that stay in view, with a current cell, a selected block, and an
// editor over the current cell. The widget keeps the current cell, the selection and the
// editor, which the user moves; the texts are the grid's.
//
// Reports, in the grid's coordinates:
// - a key pressed in the table outside the editor goes first to TStringGrid::TableKey, and is
//   taken when it answers true; in the editor, first to TStringGrid::EditorKey (Tab, where the
//   grid takes no tabs, keeps the edit and leaves the table), and Ctrl+V first to
//   TStringGrid::PasteIntoEditor;
// - every edit it opens, asked for or its own (a typed key, a double click), with how it began,
//   as TStringGrid::EditStarted;
// - an edit's text, when it ends kept (the current cell changes, the focus leaves the table), as
//   TStringGrid::EnterCellText.
class GridPeer : public ControlPeer {
 public:
  static std::unique_ptr<GridPeer> Make(TStringGrid& grid, TWinControl* parent);

  // One cell's text changed, and every text, after the content changed as a whole.
  virtual void CellChanged(int col, int row) = 0;
  virtual void ContentChanged() = 0;
  // The grid's counts change inside `change`: to `count` data rows (or columns) in view, or
  // other fixed ones. The view hears of the rows and columns that come and go, and keeps the
  // current cell and the selected cells that stay.
  virtual void ChangeDataRows(int count, const std::function<void()>& change) = 0;
  virtual void ChangeDataCols(int count, const std::function<void()>& change) = 0;
  virtual void ChangeFixed(const std::function<void()>& change) = 0;
  virtual void ShowLook(const GridLook& look) = 0;
  // The cells' width and height: the grid's ScreenColWidth and ScreenRowHeight.
  virtual void ShowSizes() = 0;
  virtual void SetScrollBars(bool shown) = 0;
  virtual void SetBorder(bool single) = 0;

  virtual GridCell Current() const = 0;
  // Makes `cell` current, scrolled into view, and the selection only that cell.
  virtual void SetCurrent(GridCell cell) = 0;
  // The selected cells, where they are more than the current one.
  virtual std::optional<GridBlock> Selection() const = 0;
  virtual void Select(const GridBlock& block) = 0;

  virtual bool Editing() const = 0;
  // Opens the editor on the current cell, holding `typed` (the cell's text, to edit in place,
  // where none).
  virtual void StartEdit(const std::optional<std::string>& typed) = 0;
  // Ends the edit, keeping its text (through TStringGrid::EnterCellText) or dropping it.
  virtual void EndEdit(bool keep) = 0;
};
