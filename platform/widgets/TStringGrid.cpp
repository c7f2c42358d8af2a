#include "platform/widgets/TStringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/widgets/GridCellDelegate.h"
#include "platform/widgets/RunHandler.h"

namespace {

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
    : TControl<QTableView>(parent), model_(new StringGridModel(this, content_)) {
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
  return content_.Cell(col, row);
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  model_->SetCell(col, row, QString::fromStdString(text));
}

void TStringGrid::SetRowCount(int count) {
  // A cell being edited in a row that goes out of view keeps the text typed so far.
  if (state() == EditingState && currentIndex().row() + FixedRows() >= count) CommitEdit();
  const bool hasCurrent = currentIndex().isValid();
  const GridCell current{Col(), Row()};
  model_->SetGridRowCount(count);
  if (!hasCurrent) return;
  const GridCell moved = content_.CurrentAfterRowCount(current);
  if (content_.IsDataCell(moved) && !(moved == GridCell{Col(), Row()}))
    SetCurrentCell(moved.col, moved.row);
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

GridBlock TStringGrid::SelectedBlock() const {
  QModelIndex current = currentIndex();
  if (!current.isValid()) current = model_->index(0, 0);
  std::vector<GridCell> selected;
  for (const QModelIndex& index : selectionModel()->selectedIndexes())
    selected.push_back({index.column() + FixedCols(), index.row() + FixedRows()});
  return BoundingBlock({current.column() + FixedCols(), current.row() + FixedRows()}, selected);
}

void TStringGrid::Select(const GridBlock& block) {
  const QModelIndex first = model_->index(block.top - FixedRows(), block.left - FixedCols()),
                    last = model_->index(block.bottom - FixedRows(), block.right - FixedCols());
  selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

void TStringGrid::CopyToClipboard() const {
  QApplication::clipboard()->setText(QString::fromStdString(content_.CopyText(SelectedBlock())));
}

bool TStringGrid::ResizeRows(int rowCount) {
  return OnResizeRows && OnResizeRows(this, rowCount);
}

void TStringGrid::PasteBlock(const std::string& text) {
  const std::optional<GridBlock> block =
      content_.Paste(SelectedBlock(), text, [this](int rowCount) { return ResizeRows(rowCount); });
  model_->Refresh();
  if (block) Select(*block);
}

void TStringGrid::ClearSelection() {
  content_.Clear(SelectedBlock());
  model_->Refresh();
}

void TStringGrid::Undo() {
  content_.Undo([this](int rowCount) { return ResizeRows(rowCount); });
  model_->Refresh();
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
