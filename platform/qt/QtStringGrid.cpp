#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/core/controls/GridColumns.h"
#include "platform/qt/GridCellDelegate.h"
#include "platform/qt/QtPeers.h"
#include "platform/qt/StringGridModel.h"
#include "platform/widgets/Clipboard.h"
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

QtGridView::QtGridView(QWidget* parent, TStringGrid& grid)
    : QTableView(parent), grid_(grid), model_(new StringGridModel(this, grid)) {
  setModel(model_);
  setItemDelegate(new GridCellDelegate(*this));
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setFocusPolicy(Qt::StrongFocus);
  FixHeader(horizontalHeader());
  FixHeader(verticalHeader());
  const auto fit = [this] { FitLabelColumn(); };
  connect(model_, &QAbstractItemModel::headerDataChanged, this, fit);
  connect(model_, &QAbstractItemModel::rowsInserted, this, fit);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, fit);
  connect(model_, &QAbstractItemModel::modelReset, this, fit);
}

// The row labels' column narrows where a vertical scroll bar leaves the data columns too little
// room (LabelColumnWidth); the viewport's new size after a scroll bar comes or goes asks again.
void QtGridView::FitLabelColumn() {
  if (grid_.FixedCols() == 0) return;
  const int line = showGrid() ? 1 : 0;
  const QFontMetrics metrics(verticalHeader()->font());
  int widest = 0;
  for (int row = 0; row < grid_.RowCount(); ++row)
    widest =
        std::max(widest, metrics.horizontalAdvance(QString::fromStdString(grid_.Cells(0, row))));
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, verticalHeader());
  const int width =
      LabelColumnWidth(grid_.ScreenColWidth(), grid_.ColCount() * (grid_.ScreenColWidth() + line),
                       verticalHeader()->width() + viewport()->width(), widest + 2 * margin);
  if (verticalHeader()->width() != width + line) verticalHeader()->setFixedWidth(width + line);
}

bool QtGridView::viewportEvent(QEvent* event) {
  const bool handled = QTableView::viewportEvent(event);
  if (event->type() == QEvent::Resize) FitLabelColumn();
  return handled;
}

void QtGridView::TellCell(const QModelIndex& index, QAccessible::Event what) {
  if (!QAccessible::isActive() || !index.isValid()) return;
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(this);
  QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
  QAccessibleInterface* cell = table ? table->cellAt(index.row(), index.column()) : nullptr;
  if (!cell) return;
  QAccessibleEvent event(cell, what);
  QAccessible::updateAccessibility(&event);
}

// A screen reader hears the cell the table is on whenever the table takes the focus, also when
// it takes it with its window, after a box has closed: once the toolkit has told of the table
// as a whole, which it does after this.
void QtGridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  if (QAccessible::isActive())
    QMetaObject::invokeMethod(
        this, [this] { TellCurrentCell(); }, Qt::QueuedConnection);
}

void QtGridView::TellCurrentCell() {
  if (hasFocus()) TellCell(currentIndex(), QAccessible::Focus);
}

// A cell's text is its name for a screen reader, which keeps names until told they changed.
void QtGridView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles) {
  QTableView::dataChanged(topLeft, bottomRight, roles);
  if (!QAccessible::isActive() || !topLeft.isValid() || !bottomRight.isValid()) return;
  for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
    for (int col = topLeft.column(); col <= bottomRight.column(); ++col)
      TellCell(model()->index(row, col), QAccessible::NameChanged);
}

void QtGridView::ApplySizes() {
  // Qt draws a cell's grid line inside its section, so the section takes the line too.
  const int line = showGrid() ? 1 : 0;
  const int colSection = grid_.ScreenColWidth() + line, rowSection = grid_.ScreenRowHeight() + line;
  horizontalHeader()->setDefaultSectionSize(colSection);
  horizontalHeader()->setFixedHeight(rowSection);
  verticalHeader()->setDefaultSectionSize(rowSection);
  verticalHeader()->setFixedWidth(colSection);
  FitLabelColumn();
  for (int i = 0; i < horizontalHeader()->count(); ++i)
    horizontalHeader()->resizeSection(i, colSection);
  for (int i = 0; i < verticalHeader()->count(); ++i)
    verticalHeader()->resizeSection(i, rowSection);
}

void QtGridView::CommitOpenEditor() {
  QWidget* editor = QApplication::focusWidget();
  if (state() != EditingState || !editor || editor->parentWidget() != viewport()) return;
  CloseEditorKeepingItsText(editor);
}

bool QtGridView::HandleClipboardKey(QKeyEvent* event) {
  const Qt::KeyboardModifiers held = event->modifiers();
  return grid_.RunCommandKey(CommandKeyOf(
      event->key(), Qt::Key_Insert, Qt::Key_Delete, held.testFlag(Qt::ControlModifier),
      held.testFlag(Qt::ShiftModifier), held.testAnyFlags(Qt::AltModifier | Qt::MetaModifier)));
}

// Enter and Shift+Enter move down and up; Backspace starts an edit of an empty text.
bool QtGridView::HandleMoveKey(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
    MoveCurrent(0, modifiers == Qt::ShiftModifier ? -1 : 1);
  } else if (event->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier &&
             grid_.Options().contains(goEditing) && currentIndex().isValid()) {
    if (!QTableView::edit(currentIndex(), EditKeyPressed, event)) return true;
    editStart_ = EditStart::kTyped;
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) editor->clear();
  } else {
    return false;
  }
  return true;
}

void QtGridView::keyPressEvent(QKeyEvent* event) {
  if (!HandleClipboardKey(event) && !HandleMoveKey(event)) QTableView::keyPressEvent(event);
}

bool QtGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool started = QTableView::edit(index, trigger, event);
  if (started && trigger != NoEditTriggers && trigger != CurrentChanged)
    editStart_ = trigger == AnyKeyPressed ? EditStart::kTyped : EditStart::kInPlace;
  return started;
}

void QtGridView::MoveCurrent(int colStep, int rowStep) {
  const GridCell to = MovedCell(grid_.Content(), {grid_.Col(), grid_.Row()}, colStep, rowStep);
  grid_.SetCurrentCell(to.col, to.row);
}

void QtGridView::AcceptAndMove(QWidget* editor, int colStep, int rowStep) {
  CloseEditorKeepingItsText(editor);
  MoveCurrent(colStep, rowStep);
}

void QtGridView::PasteBlockFromEditor(QWidget* editor, const std::string& text) {
  CloseEditorKeepingItsText(editor);
  RunHandler([this, &text] { grid_.PasteBlock(text); });
}

void QtGridView::CloseEditorKeepingItsText(QWidget* editor) {
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QtGridView& GridView(const TStringGrid& grid) {
  return *static_cast<QtGridView*>(WidgetOf(grid));
}

TStringGrid::TStringGrid(TWinControl* parent) : TControl(parent, true) {
  AdoptPeer(std::make_unique<QtPeer<ControlPeer>>(new QtGridView(ParentWidgetOf(parent), *this)));
  SetOptions({});
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  content_.SetCell(col, row, text);
  GridView(*this).Model().CellChanged(col, row);
}

void TStringGrid::SetColCount(int count) {
  GridView(*this).Model().ChangeColCount(std::max(count, FixedCols()),
                                         [&] { content_.SetColCount(count); });
}

void TStringGrid::SetRowCount(int count) {
  QtGridView& view = GridView(*this);
  // A cell being edited in a row that goes out of view keeps the text typed so far.
  if (view.IsEditing() && Row() >= count) CommitEdit();
  const bool hasCurrent = view.currentIndex().isValid();
  const GridCell current{Col(), Row()};
  view.Model().ChangeRowCount(std::max(count, FixedRows()), [&] { content_.SetRowCount(count); });
  if (!hasCurrent) return;
  const GridCell moved = content_.CurrentAfterRowCount(current);
  if (content_.IsDataCell(moved) && !(moved == GridCell{Col(), Row()}))
    SetCurrentCell(moved.col, moved.row);
}

void TStringGrid::SetFixedCols(int count) {
  QtGridView& view = GridView(*this);
  view.Model().ChangeFixed([&] { content_.SetFixed(count, FixedRows()); });
  view.verticalHeader()->setVisible(FixedCols() > 0);
}

void TStringGrid::SetFixedRows(int count) {
  QtGridView& view = GridView(*this);
  view.Model().ChangeFixed([&] { content_.SetFixed(FixedCols(), count); });
  view.horizontalHeader()->setVisible(FixedRows() > 0);
}

void TStringGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = width;
  GridView(*this).ApplySizes();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  GridView(*this).ApplySizes();
}

void TStringGrid::SetScreenScale(LayoutScale scale) {
  screenScale_ = scale;
  GridView(*this).ApplySizes();
}

void TStringGrid::SetOptions(const TGridOptions& options) {
  options_ = options;
  QtGridView& view = GridView(*this);
  view.setShowGrid(options.contains(goVertLine) || options.contains(goHorzLine));
  view.setSelectionBehavior(options.contains(goRowSelect) ? QAbstractItemView::SelectRows
                                                          : QAbstractItemView::SelectItems);
  view.setSelectionMode(options.contains(goRangeSelect) ? QAbstractItemView::ContiguousSelection
                                                        : QAbstractItemView::SingleSelection);
  view.Model().SetEditable(options.contains(goEditing));
  view.setEditTriggers(options.contains(goEditing)
                           ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
  view.setTabKeyNavigation(options.contains(goTabs));
  view.horizontalHeader()->setSectionResizeMode(
      options.contains(goColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
  view.verticalHeader()->setSectionResizeMode(
      options.contains(goRowSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
  view.horizontalHeader()->setSectionsMovable(options.contains(goColMoving));
  view.verticalHeader()->setSectionsMovable(options.contains(goRowMoving));
  view.ApplySizes();
}

void TStringGrid::SetScrollBars(TScrollStyle style) {
  const Qt::ScrollBarPolicy policy =
      style == ssBoth ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  GridView(*this).setHorizontalScrollBarPolicy(policy);
  GridView(*this).setVerticalScrollBarPolicy(policy);
}

void TStringGrid::SetBorderStyle(TBorderStyle style) {
  GridView(*this).setFrameStyle(style == bsSingle ? QFrame::StyledPanel | QFrame::Sunken
                                                  : QFrame::NoFrame);
}

int TStringGrid::Col() const {
  return GridView(*this).currentIndex().column() + FixedCols();
}

int TStringGrid::Row() const {
  return GridView(*this).currentIndex().row() + FixedRows();
}

void TStringGrid::SetCurrentCell(int col, int row) {
  QtGridView& view = GridView(*this);
  const QModelIndex index = view.Model().index(row - FixedRows(), col - FixedCols());
  view.setCurrentIndex(index);
  view.scrollTo(index);
}

bool TStringGrid::Editing() const {
  return GridView(*this).IsEditing();
}

void TStringGrid::CommitEdit() {
  GridView(*this).CommitOpenEditor();
}

GridBlock TStringGrid::SelectedBlock() const {
  const QtGridView& view = GridView(*this);
  QModelIndex current = view.currentIndex();
  if (!current.isValid()) current = view.Model().index(0, 0);
  std::vector<GridCell> selected;
  for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
    selected.push_back({index.column() + FixedCols(), index.row() + FixedRows()});
  return BoundingBlock({current.column() + FixedCols(), current.row() + FixedRows()}, selected);
}

void TStringGrid::Select(const GridBlock& block) {
  QtGridView& view = GridView(*this);
  const QModelIndex first = view.Model().index(block.top - FixedRows(), block.left - FixedCols()),
                    last =
                        view.Model().index(block.bottom - FixedRows(), block.right - FixedCols());
  view.selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

void TStringGrid::ShowContent() {
  GridView(*this).Model().Refresh();
}
