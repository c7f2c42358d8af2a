#include "platform/widgets/TStringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <algorithm>

#include "platform/core/CellBlock.h"
#include "platform/core/Failure.h"
#include "platform/widgets/GridCellDelegate.h"
#include "platform/widgets/RunHandler.h"

namespace {

void CheckIndex(int col, int row) {
  if (col < 0 || row < 0) throw Failure("Grid index out of range");
}

void FixHeader(QHeaderView* header) {
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setSectionsMovable(false);
  header->setMinimumSectionSize(1);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

TStringGrid::TStringGrid(QWidget* parent)
    : TControl<QTableView>(parent), model_(new StringGridModel(this)) {
  setModel(model_);
  setItemDelegate(new GridCellDelegate(*this));
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setFocusPolicy(Qt::StrongFocus);
  FixHeader(horizontalHeader());
  FixHeader(verticalHeader());
  SetOptions({});
  ApplySizes();
}

std::string TStringGrid::Cells(int col, int row) const {
  CheckIndex(col, row);
  return model_->Cell(col, row).toStdString();
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  CheckIndex(col, row);
  model_->SetCell(col, row, QString::fromStdString(text));
}

void TStringGrid::SetRowCount(int count) {
  // A cell being edited in a row that goes out of view keeps the text typed so far.
  if (state() == EditingState && currentIndex().row() + FixedRows() >= count) CommitEdit();
  model_->SetGridRowCount(count);
}

void TStringGrid::SetFixedCols(int count) {
  model_->SetFixed(count, FixedRows());
  verticalHeader()->setVisible(FixedCols() > 0);
}

void TStringGrid::SetFixedRows(int count) {
  model_->SetFixed(FixedCols(), count);
  horizontalHeader()->setVisible(FixedRows() > 0);
}

void TStringGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = width;
  ApplySizes();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  ApplySizes();
}

void TStringGrid::SetOptions(const TGridOptions& options) {
  options_ = options;
  setShowGrid(options.contains(goVertLine) || options.contains(goHorzLine));
  setSelectionBehavior(options.contains(goRowSelect) ? SelectRows : SelectItems);
  setSelectionMode(options.contains(goRangeSelect) ? ContiguousSelection : SingleSelection);
  model_->SetEditable(options.contains(goEditing));
  setEditTriggers(options.contains(goEditing) ? DoubleClicked | EditKeyPressed | AnyKeyPressed
                                              : NoEditTriggers);
  setTabKeyNavigation(options.contains(goTabs));
  horizontalHeader()->setSectionResizeMode(options.contains(goColSizing) ? QHeaderView::Interactive
                                                                         : QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(options.contains(goRowSizing) ? QHeaderView::Interactive
                                                                       : QHeaderView::Fixed);
  horizontalHeader()->setSectionsMovable(options.contains(goColMoving));
  verticalHeader()->setSectionsMovable(options.contains(goRowMoving));
  ApplySizes();
}

void TStringGrid::SetScrollBars(TScrollStyle style) {
  const Qt::ScrollBarPolicy policy =
      style == ssBoth ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  setHorizontalScrollBarPolicy(policy);
  setVerticalScrollBarPolicy(policy);
}

void TStringGrid::SetBorderStyle(TFormBorderStyle style) {
  setFrameStyle(style == bsSingle ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
}

void TStringGrid::SetCurrentCell(int col, int row) {
  setCurrentIndex(model_->index(row - FixedRows(), col - FixedCols()));
}

void TStringGrid::CommitEdit() {
  QWidget* editor = QApplication::focusWidget();
  if (state() != EditingState || !editor || editor->parentWidget() != viewport()) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

int TStringGrid::GridLineWidth() const {
  return showGrid() ? 1 : 0;
}

void TStringGrid::ApplySizes() {
  // Qt draws a cell's grid line inside its section, so the section takes the line too.
  const int colSection = defaultColWidth_ + GridLineWidth(),
            rowSection = defaultRowHeight_ + GridLineWidth();
  horizontalHeader()->setDefaultSectionSize(colSection);
  horizontalHeader()->setFixedHeight(rowSection);
  verticalHeader()->setDefaultSectionSize(rowSection);
  verticalHeader()->setFixedWidth(colSection);
  for (int i = 0; i < horizontalHeader()->count(); ++i)
    horizontalHeader()->resizeSection(i, colSection);
  for (int i = 0; i < verticalHeader()->count(); ++i)
    verticalHeader()->resizeSection(i, rowSection);
}

TStringGrid::Block TStringGrid::SelectedBlock() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  QModelIndex current = currentIndex();
  if (!current.isValid()) current = model_->index(0, 0);
  Block block{current.column(), current.row(), current.column(), current.row()};
  if (!selected.isEmpty())
    block = {selected[0].column(), selected[0].row(), selected[0].column(), selected[0].row()};
  for (const QModelIndex& index : selected) {
    block.left = std::min(block.left, index.column());
    block.right = std::max(block.right, index.column());
    block.top = std::min(block.top, index.row());
    block.bottom = std::max(block.bottom, index.row());
  }
  return {block.left + FixedCols(), block.top + FixedRows(), block.right + FixedCols(),
          block.bottom + FixedRows()};
}

void TStringGrid::Select(const Block& block) {
  const QModelIndex first = model_->index(block.top - FixedRows(), block.left - FixedCols()),
                    last = model_->index(block.bottom - FixedRows(), block.right - FixedCols());
  selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

void TStringGrid::CopyToClipboard() const {
  const Block block = SelectedBlock();
  TCellBlock cells;
  for (int row = block.top; row <= block.bottom; ++row) {
    cells.emplace_back();
    for (int col = block.left; col <= block.right; ++col) cells.back().push_back(Cells(col, row));
  }
  QApplication::clipboard()->setText(QString::fromStdString(FormatCellBlock(cells)));
}

bool TStringGrid::ResizeRows(int rowCount) {
  if (rowCount == RowCount()) return true;
  return OnResizeRows && OnResizeRows(this, rowCount) && RowCount() == rowCount;
}

void TStringGrid::PasteBlock(const std::string& text) {
  const TCellBlock cells = ParseCellBlock(text);
  const int width = static_cast<int>(CellBlockWidth(cells));
  if (width == 0) return;
  const Block at = SelectedBlock();
  const Block block{at.left, at.top, at.left + width - 1,
                    at.top + static_cast<int>(cells.size()) - 1};
  const int rowCount = RowCount();
  if (block.right >= ColCount() || (block.bottom >= rowCount && !ResizeRows(block.bottom + 1)))
    throw Failure(kPasteDoesNotFit);
  Change change{rowCount, {}};
  for (size_t r = 0; r < cells.size(); ++r) {
    for (size_t c = 0; c < cells[r].size(); ++c) {
      const int col = block.left + static_cast<int>(c), row = block.top + static_cast<int>(r);
      change.before.push_back({col, row, Cells(col, row)});
      SetCells(col, row, cells[r][c]);
    }
  }
  undo_ = std::move(change);
  Select(block);
}

void TStringGrid::ClearSelection() {
  const Block block = SelectedBlock();
  Change change{RowCount(), {}};
  for (int row = block.top; row <= block.bottom; ++row) {
    for (int col = block.left; col <= block.right; ++col) {
      change.before.push_back({col, row, Cells(col, row)});
      SetCells(col, row, "");
    }
  }
  undo_ = std::move(change);
}

void TStringGrid::Undo() {
  if (!undo_) return;
  const Change change = std::move(*undo_);
  undo_.reset();
  ResizeRows(change.rowCount);
  for (const CellText& cell : change.before) SetCells(cell.col, cell.row, cell.text);
}

bool TStringGrid::HandleClipboardKey(QKeyEvent* event) {
  const bool editing = options_.contains(goEditing);
  if (event->matches(QKeySequence::SelectAll) && options_.contains(goRangeSelect)) {
    selectAll();
  } else if (event->matches(QKeySequence::Copy)) {
    CopyToClipboard();
  } else if (event->matches(QKeySequence::Paste) && editing) {
    const std::string text = QApplication::clipboard()->text().toStdString();
    RunHandler([this, &text] { PasteBlock(text); });
  } else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && editing) {
    RunHandler([this] { ClearSelection(); });
  } else if (event->matches(QKeySequence::Undo) && editing) {
    RunHandler([this] { Undo(); });
  } else {
    return false;
  }
  return true;
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  if (!HandleClipboardKey(event)) TControl<QTableView>::keyPressEvent(event);
}
