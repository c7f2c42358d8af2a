// The string grid: a table of the page's, whose current cell, selection and editor are kept
// here, over the grid's content and rules in the core.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/controls/GridColumns.h"
#include "platform/core/controls/GridCursor.h"
#include "platform/core/text/MessageText.h"
#include "platform/web/WebPeers.h"
#include "platform/widgets/TStringGrid.h"
#include "platform/widgets/peers/GridPeer.h"

namespace {

// dom.js's key codes: letters are their capitals' codes.
enum : int {
  // The numbers run on from 1001 to kEnd's 1015, clear of the capitals' codes, so a name put in
  // the middle shifts all those after it away from what dom.js sends.
  kInsert = 1001,
  kDelete,
  kEnter,
  kBackspace,
  kF2,
  kUp,
  kDown,
  kLeft,
  kRight,
  kEscape,
  kTab,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
};
// kEnter fills two neighbouring slots, so both of these entries answer to the page's one code.
constexpr ToolkitKeyCodes kWebKeys{kInsert, kDelete, kEnter,    kEnter, kBackspace,
                                   kF2,     kEscape, kLeft,     kRight, kUp,
                                   kDown,   kPageUp, kPageDown, kHome,  kEnd};
// Bits that add up: Ctrl with Shift arrives as 3, and 3 & kShift is still nonzero.
constexpr int kCtrl = 1, kShift = 2, kAlt = 4;

// Sits between the page's table and the grid. Texts, counts and options are read from grid_, the
// current cell and selection live in cursor_, and whether an editor is open is asked of the page.
// The page's events come in through Event; whatever moves the cursor ends with Show, which sends
// the new state back.
class WebGridPeer : public WebPeer<GridPeer> {
 public:
  WebGridPeer(TStringGrid& grid, TWinControl* parent) : grid_(grid) {
    Attach(rb_make_grid(ParentElement(parent), Self()), grid);
  }

  // Cells outside the counts are passed over silently. The page gets only the start of a long
  // text, while StartEdit hands the editor the full one.
  void CellChanged(int col, int row) override {
    if (col >= 0 && row >= 0 && col < grid_.ColCount() && row < grid_.RowCount())
      rb_grid_cell(Id(), col, row, TextStart(grid_.Cells(col, row), kCellShownCharacters).c_str());
  }
  // The order matters: the layout sets the table's size before its cells are filled, and the label
  // column is fitted after that because its width depends on the widest label.
  void ContentChanged() override {
    rb_grid_layout(Id(), grid_.ColCount(), grid_.RowCount(), grid_.FixedCols(), grid_.FixedRows(),
                   grid_.ScreenColWidth(), grid_.ScreenRowHeight());
    for (int row = 0; row < grid_.RowCount(); ++row)
      for (int col = 0; col < grid_.ColCount(); ++col) CellChanged(col, row);
    FitLabelColumn();
    Show();
  }
  // A new size can change the client width that the label column is fitted to.
  void SetBounds(const ControlBox& box) override {
    WebPeer::SetBounds(box);
    FitLabelColumn();
  }
  void ChangeDataRows(int, const std::function<void()>& change) override { Changed(change); }
  void ChangeDataCols(int, const std::function<void()>& change) override { Changed(change); }
  void ChangeFixed(const std::function<void()>& change) override { Changed(change); }
  void ShowLook(const GridLook&) override { ContentChanged(); }
  void ShowSizes() override { ContentChanged(); }
  void SetScrollBars(bool) override {}
  void SetBorder(bool) override {}

  GridCell Current() const override { return cursor_.Current(); }
  void SetCurrent(GridCell cell) override { MoveTo(cell, false); }
  std::optional<GridBlock> Selection() const override { return cursor_.Block(); }
  void Select(const GridBlock& block) override {
    cursor_.Select(block);
    Show();
  }
  bool Editing() const override { return rb_grid_editing(Id()) != 0; }
  // With `typed` the editor opens on that text in place of the cell's; without it, on the cell's
  // own. Nothing happens if editing is off, an editor is already open or the current cell is a
  // fixed one.
  void StartEdit(const std::optional<std::string>& typed) override {
    if (!grid_.Options().contains(goEditing) || Editing() || !IsData(Current())) return;
    rb_grid_edit(Id(), Current().col, Current().row,
                 typed ? typed->c_str() : grid_.Cells(Current().col, Current().row).c_str(),
                 typed ? 1 : 0);
    grid_.EditStarted(typed ? EditStart::kTyped : EditStart::kInPlace);
  }
  void EndEdit(bool keep) override {
    if (!Editing()) return;
    // Taken even when the text is to be dropped, since this call closes the editor and TakeText
    // frees the page's string.
    const std::string text = TakeText(rb_grid_end_edit(Id()));
    // The text goes to the current cell, so an edit must end before the cursor moves, as MoveTo
    // and TableKey see to.
    if (keep) grid_.EnterCellText(Current().col, Current().row, text);
  }

  void Event(int kind, int a, int b, int c, const std::string& text) override;

 private:
  // With one fixed column and row in a grid of 5 by 4, columns 1 to 4 and rows 1 to 3 pass.
  bool IsData(GridCell cell) const {
    return cell.col >= grid_.FixedCols() && cell.row >= grid_.FixedRows() &&
           cell.col < grid_.ColCount() && cell.row < grid_.RowCount();
  }
  // The row labels' column narrows where a vertical scroll bar leaves the data columns too
  // little room (LabelColumnWidth). Each column has its grid line; a text stands kInset in.
  void FitLabelColumn() {
    // Without a fixed column, column 0 holds data and keeps its width.
    if (grid_.FixedCols() == 0 || grid_.ColCount() == 0) return;
    constexpr int kLine = 1, kInset = 2;
    // A label 30 wide needs 30 + 2 * 2 + 1 = 35.
    const int widest = rb_grid_widest_label(Id()) + 2 * kInset + kLine;
    const int width = LabelColumnWidth(grid_.ScreenColWidth(),
                                       grid_.ColCount() * (grid_.ScreenColWidth() + kLine),
                                       rb_grid_client_width(Id()), widest);
    rb_grid_col_width(Id(), 0, width + kLine);
  }
  void Changed(const std::function<void()>& change) {
    change();
    ContentChanged();
  }
  void Show() const {
    // No cell has a negative number, so without a selection the page is given a block that covers
    // none.
    const GridBlock shown = cursor_.Block().value_or(GridBlock{-1, -1, -2, -2});
    rb_grid_show(Id(), Current().col, Current().row, shown.left, shown.top, shown.right,
                 shown.bottom);
  }
  void MoveTo(GridCell cell, bool extend) {
    EndEdit(true);
    cursor_.MoveTo(grid_.Content(), cell, extend, grid_.Options().contains(goRangeSelect));
    Show();
  }
  void TableKey(int code, int mods, const std::string& typed);

  TStringGrid& grid_;
  GridCursor cursor_;
};

// The rows a page key moves by, about as many as the window's table shows.
constexpr int kPageRows = 10;

// Typed text goes first, then the grid's own command keys, and only a key that neither takes can
// move the cursor.
void WebGridPeer::TableKey(int code, int mods, const std::string& typed) {
  if (!typed.empty()) return StartEdit(typed);
  if (grid_.TableKeyDown(CommandKeyOf(code, kWebKeys, mods & kCtrl, mods & kShift, mods & kAlt)))
    return;
  const std::optional<GridMove> move = GridMoveOf(code, kWebKeys);
  if (!move) return;
  EndEdit(true);
  cursor_.Move(grid_.Content(), *move, kPageRows, mods & kShift,
               grid_.Options().contains(goRangeSelect));
  Show();
}

// For keys, `a` is the code and `b` the modifiers; for cells, `a` and `b` are column and row, and
// a press has its modifiers in `c`.
void WebGridPeer::Event(int kind, int a, int b, int c, const std::string& text) {
  switch (kind) {
    case kTableKey:
      return TableKey(a, b, text);
    case kEditorKey:
      grid_.EditorKeyDown(GridKeyOf(a, kWebKeys, b & kCtrl, b & kShift, b & kAlt));
      return;
    case kEditorPaste:
      grid_.PasteIntoEditor();
      return;
    case kEditorLeft:
      return EndEdit(true);
    case kCellPressed:
      if (IsData({a, b})) MoveTo({a, b}, c & kShift);
      return;
    case kCellDoubleClicked:
      // StartEdit opens at the current cell, not at (a, b); the check only keeps double clicks on
      // fixed cells out.
      if (IsData({a, b})) StartEdit(std::nullopt);
      return;
    default:
      return;
  }
}

}  // namespace

std::unique_ptr<GridPeer> GridPeer::Make(TStringGrid& grid, TWinControl* parent) {
  return std::make_unique<WebGridPeer>(grid, parent);
}
