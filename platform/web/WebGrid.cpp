// The string grid: a table of the page's, whose current cell, selection and editor are kept
// here, over the grid's content and rules in the core.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/text/MessageText.h"
#include "platform/web/WebPeers.h"
#include "platform/widgets/TStringGrid.h"
#include "platform/widgets/peers/GridPeer.h"

namespace {

// dom.js's key codes: letters are their capitals' codes.
enum : int {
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
constexpr ToolkitKeyCodes kWebKeys{kInsert, kDelete, kEnter, kEnter, kBackspace, kF2};
constexpr int kCtrl = 1, kShift = 2, kAlt = 4;

GridKey GridKeyOf(int code, int mods) {
  if (mods & (kCtrl | kAlt)) return GridKey::kOther;
  const bool shift = mods & kShift;
  if (code == kEnter) return shift ? GridKey::kShiftEnter : GridKey::kEnter;
  if (code == kEscape) return GridKey::kEscape;
  if (shift) return GridKey::kOther;
  switch (code) {
    case kLeft:
      return GridKey::kLeft;
    case kRight:
      return GridKey::kRight;
    case kUp:
      return GridKey::kUp;
    case kDown:
      return GridKey::kDown;
    default:
      return GridKey::kOther;
  }
}

class WebGridPeer : public WebPeer<GridPeer> {
 public:
  WebGridPeer(TStringGrid& grid, TWinControl* parent) : grid_(grid) {
    SetId(rb_make_grid(ParentElement(parent), Self()));
  }

  void CellChanged(int col, int row) override {
    if (col >= 0 && row >= 0 && col < grid_.ColCount() && row < grid_.RowCount())
      rb_grid_cell(Id(), col, row, TextStart(grid_.Cells(col, row), kCellShownCharacters).c_str());
  }
  void ContentChanged() override {
    rb_grid_layout(Id(), grid_.ColCount(), grid_.RowCount(), grid_.FixedCols(), grid_.FixedRows(),
                   grid_.ScreenColWidth(), grid_.ScreenRowHeight());
    for (int row = 0; row < grid_.RowCount(); ++row)
      for (int col = 0; col < grid_.ColCount(); ++col) CellChanged(col, row);
    current_.col = std::clamp(current_.col, grid_.FixedCols(),
                              std::max(grid_.FixedCols(), grid_.ColCount() - 1));
    current_.row = std::clamp(current_.row, grid_.FixedRows(),
                              std::max(grid_.FixedRows(), grid_.RowCount() - 1));
    Show();
  }
  void ChangeDataRows(int, const std::function<void()>& change) override { Changed(change); }
  void ChangeDataCols(int, const std::function<void()>& change) override { Changed(change); }
  void ChangeFixed(const std::function<void()>& change) override { Changed(change); }
  void ShowLook(const GridLook&) override { ContentChanged(); }
  void ShowSizes() override { ContentChanged(); }
  void SetScrollBars(bool) override {}
  void SetBorder(bool) override {}

  GridCell Current() const override { return current_; }
  void SetCurrent(GridCell cell) override { MoveTo(cell, false); }
  std::optional<GridBlock> Selection() const override { return block_; }
  void Select(const GridBlock& block) override {
    block_ = block;
    anchor_ = {current_.col == block.left ? block.right : block.left,
               current_.row == block.top ? block.bottom : block.top};
    Show();
  }
  bool Editing() const override { return rb_grid_editing(Id()) != 0; }
  void StartEdit(const std::optional<std::string>& typed) override {
    if (!grid_.Options().contains(goEditing) || Editing() || !IsData(current_)) return;
    rb_grid_edit(Id(), current_.col, current_.row,
                 typed ? typed->c_str() : grid_.Cells(current_.col, current_.row).c_str(),
                 typed ? 1 : 0);
    grid_.EditStarted(typed ? EditStart::kTyped : EditStart::kInPlace);
  }
  void EndEdit(bool keep) override {
    if (!Editing()) return;
    const std::string text = TakeText(rb_grid_end_edit(Id()));
    if (keep) grid_.EnterCellText(current_.col, current_.row, text);
  }

  void Event(int kind, int a, int b, int c, const std::string& text) override;

 private:
  bool IsData(GridCell cell) const {
    return cell.col >= grid_.FixedCols() && cell.row >= grid_.FixedRows() &&
           cell.col < grid_.ColCount() && cell.row < grid_.RowCount();
  }
  void Changed(const std::function<void()>& change) {
    change();
    ContentChanged();
  }
  void Show() const {
    const GridBlock shown = block_.value_or(GridBlock{-1, -1, -2, -2});
    rb_grid_show(Id(), current_.col, current_.row, shown.left, shown.top, shown.right,
                 shown.bottom);
  }
  void MoveTo(GridCell cell, bool extend) {
    cell.col =
        std::clamp(cell.col, grid_.FixedCols(), std::max(grid_.FixedCols(), grid_.ColCount() - 1));
    cell.row =
        std::clamp(cell.row, grid_.FixedRows(), std::max(grid_.FixedRows(), grid_.RowCount() - 1));
    EndEdit(true);
    const bool range = extend && grid_.Options().contains(goRangeSelect);
    if (!range) anchor_ = cell;
    current_ = cell;
    block_.reset();
    if (range && !(anchor_ == current_)) block_ = BoundingBlock(current_, {anchor_, current_});
    Show();
  }
  void TableKey(int code, int mods, const std::string& typed);

  TStringGrid& grid_;
  GridCell current_{1, 1}, anchor_{1, 1};
  std::optional<GridBlock> block_;
};

void WebGridPeer::TableKey(int code, int mods, const std::string& typed) {
  if (!typed.empty()) return StartEdit(typed);
  if (grid_.TableKeyDown(CommandKeyOf(code, kWebKeys, mods & kCtrl, mods & kShift, mods & kAlt)))
    return;
  GridCell next = current_;
  if (code == kLeft) --next.col;
  if (code == kRight) ++next.col;
  if (code == kUp) --next.row;
  if (code == kDown) ++next.row;
  if (code == kPageUp) next.row -= 10;
  if (code == kPageDown) next.row += 10;
  if (code == kHome) next.col = grid_.FixedCols();
  if (code == kEnd) next.col = grid_.ColCount() - 1;
  if (!(next == current_)) MoveTo(next, mods & kShift);
}

void WebGridPeer::Event(int kind, int a, int b, int c, const std::string& text) {
  switch (kind) {
    case kTableKey:
      return TableKey(a, b, text);
    case kEditorKey:
      grid_.EditorKeyDown(GridKeyOf(a, b));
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
