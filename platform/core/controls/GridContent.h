#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The error box's text when a pasted block runs past the grid's last column or past the rows
// that the grid can be given.
inline constexpr const char* kPasteDoesNotFit = "Вставляемый блок не помещается в таблицу";

// A cell and a block of cells, in grid coordinates (the fixed row and column count).
struct GridCell {
  int col = 0;
  int row = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};
struct GridBlock {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive
  friend bool operator==(const GridBlock&, const GridBlock&) = default;
};

// The smallest block that holds every selected cell, or the current cell when none is.
GridBlock BoundingBlock(GridCell current, const std::vector<GridCell>& selected);

// The texts of a string grid and what the user can do to them as blocks. Every text written
// stays stored whatever the row and column counts do; the counts only say how much is in
// view. The fixed row and column (at most one of each) hold headings and labels, which the
// block operations never touch.
class GridContent {
 public:
  // Asked to make the grid's RowCount `rowCount`: does so and answers true, or changes nothing
  // and answers false.
  using ResizeRows = std::function<bool(int rowCount)>;

  // Throws Failure("Grid index out of range") for a negative column or row.
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  // Never fewer than the fixed ones.
  void SetColCount(int count);
  void SetRowCount(int count);
  void SetFixed(int fixedCols, int fixedRows);

  // Where the current cell goes when the row count changes: a cell in a row now hidden moves to
  // the same column of the new last row.
  GridCell CurrentAfterRowCount(GridCell current) const;
  // What is left of a selected block when the row count changes: its rows that are still
  // shown, or none when it lay wholly in rows now hidden.
  std::optional<GridBlock> BlockAfterRowCount(GridBlock block) const;
  // Every data cell: what "select all" selects.
  GridBlock DataBlock() const;
  bool IsDataCell(GridCell cell) const;

  // The block's texts as the clipboard carries them (one line a row, tab between cells).
  std::string CopyText(const GridBlock& block) const;
  // Pastes a clipboard text with its top-left cell at `at`'s, asking `resize` for more rows
  // where it runs past the last one; answers the block it took, or nothing for an empty text.
  // A block as wide as the data columns pasted at the first data cell is a whole table: the
  // row count becomes its rows, up or down, and a short row's missing cells become empty.
  // Throws Failure(kPasteDoesNotFit), changing nothing, when it does not fit.
  std::optional<GridBlock> Paste(const GridBlock& at, const std::string& text,
                                 const ResizeRows& resize);
  void Clear(const GridBlock& block);
  // A text the user typed into a cell: a change that Undo takes back.
  void EditCell(int col, int row, const std::string& text);

  // Undo takes back the last typed text, paste or clear, with the row count that a paste set
  // (through `resize`); Redo does it again, until another change is made. The last
  // kUndoDepth changes can be taken back, as long as their texts take no more than kUndoBytes
  // together: past that the oldest are dropped first, and the last change is always kept.
  static constexpr size_t kUndoDepth = 100;
  static constexpr size_t kUndoBytes = size_t{32} << 20;
  void Undo(const ResizeRows& resize);
  void Redo(const ResizeRows& resize);
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

 private:
  struct CellText {
    int col, row;
    std::string text;
  };
  // A change's texts before and after it, and the row counts, which a paste may change.
  struct Change {
    int rowCountBefore, rowCountAfter;
    std::vector<CellText> before, after;
    size_t Bytes() const;
  };

  void Record(Change change);
  void Apply(const std::vector<CellText>& texts);
  bool ResizeTo(int rowCount, const ResizeRows& resize) const;

  std::map<std::pair<int, int>, std::string> texts_;  // by (column, row)
  int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
  std::vector<Change> undo_, redo_;  // the last change at the back
  size_t undoBytes_ = 0;             // what undo_ holds
};
