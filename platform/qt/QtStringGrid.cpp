/*
 * Shows a TStringGrid as a Qt table view. The peer turns the grid's calls into calls on the view,
 * its headers and its model, while the view hands pressed keys and started edits to the grid, and
 * focus and changed texts to screen readers. The grid counts its cells with the fixed row and
 * column included, whereas the view's indexes count data cells only, so the peer adds or subtracts
 * FixedCols and FixedRows wherever the two meet. Section sizes include the grid line when it
 * shows, and the label column is fitted again whenever headers, rows or the viewport change.
 */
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
#include "platform/widgets/peers/GridPeer.h"

namespace {

void FixHeader(QHeaderView* header) {
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setSectionsMovable(false);
  // The style's own minimum would otherwise keep narrow columns and low rows from getting the size
  // the grid asks for.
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
  // Each of these signals can change the widest label or the number of labels, on which the fitted
  // width depends.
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
  // Widths given to LabelColumnWidth for the label leave the grid line out; it is added when the
  // header is set, as in ApplySizes.
  const int line = showGrid() ? 1 : 0;
  const QFontMetrics metrics(verticalHeader()->font());
  int widest = 0;
  for (int row = 0; row < grid_.RowCount(); ++row)
    widest =
        std::max(widest, metrics.horizontalAdvance(QString::fromStdString(grid_.Cells(0, row))));
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, verticalHeader());
  // The columns' need counts the label column too: 5 columns of 64 pixels with lines need 5 * 65 =
  // 325. Header and viewport widths are added up because narrowing one widens the other, so the
  // room comes out the same whatever the label column's present width.
  const int width =
      LabelColumnWidth(grid_.ScreenColWidth(), grid_.ColCount() * (grid_.ScreenColWidth() + line),
                       verticalHeader()->width() + viewport()->width(), widest + 2 * margin);
  // A new header width resizes the viewport, which leads back here through viewportEvent; setting
  // only a width that differs lets that come to rest.
  if (verticalHeader()->width() != width + line) verticalHeader()->setFixedWidth(width + line);
}

bool QtGridView::viewportEvent(QEvent* event) {
  const bool handled = QTableView::viewportEvent(event);
  if (event->type() == QEvent::Resize) FitLabelColumn();
  return handled;
}

// Does nothing while no assistive tool is listening, for an invalid index, or where Qt has no
// accessible object for the table or the cell.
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
  // Queued, so that it runs from the event loop after the present focus handling is done. With the
  // view as its context, the call is dropped if the view is deleted first.
  if (QAccessible::isActive())
    QMetaObject::invokeMethod(
        this, [this] { TellCurrentCell(); }, Qt::QueuedConnection);
}

// The focus may have moved on between the queuing and this call, and then the cell must not be
// announced.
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

// Gives all sections the grid's uniform size, so widths and heights that the user has dragged are
// replaced. With a column width of 64 and lines shown, each column section is 65 wide.
void QtGridView::ApplySizes() {
  // Qt draws a cell's grid line inside its section, so the section takes the line too.
  const int line = showGrid() ? 1 : 0;
  const int colSection = grid_.ScreenColWidth() + line, rowSection = grid_.ScreenRowHeight() + line;
  // The default size serves sections that are added later; the loops below resize those that exist
  // now.
  horizontalHeader()->setDefaultSectionSize(colSection);
  horizontalHeader()->setFixedHeight(rowSection);
  verticalHeader()->setDefaultSectionSize(rowSection);
  // The label column starts at the full column width, and FitLabelColumn then narrows it where
  // room is short.
  verticalHeader()->setFixedWidth(colSection);
  FitLabelColumn();
  for (int i = 0; i < horizontalHeader()->count(); ++i)
    horizontalHeader()->resizeSection(i, colSection);
  for (int i = 0; i < verticalHeader()->count(); ++i)
    verticalHeader()->resizeSection(i, rowSection);
}

// Qt makes a cell's editor a child of the viewport, so the focus widget counts as the editor only
// with that parent and while the view is editing. Otherwise the result is null, which callers must
// expect.
QWidget* QtGridView::OpenEditor() const {
  QWidget* editor = QApplication::focusWidget();
  if (state() != EditingState || !editor || editor->parentWidget() != viewport()) return nullptr;
  return editor;
}

void QtGridView::CloseOpenEditor(bool keep) {
  QWidget* editor = OpenEditor();
  if (!editor) return;
  // The text goes through the delegate to the model's setData, and this has to come first because
  // closeEditor gives the editor up. When the edit is dropped, nothing is committed and the grid's
  // text stays as it was.
  if (keep) commitData(editor);
  closeEditor(editor,
              keep ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
}

void QtGridView::EditCurrent(const std::optional<std::string>& typed) {
  // Calls the base class's edit, going past the override below, which would report this start as
  // kInPlace. It fails when EditKeyPressed is not among the edit triggers, as when ShowLook has
  // turned editing off. Without `typed` the editor keeps the cell's own text.
  if (!QTableView::edit(currentIndex(), EditKeyPressed, nullptr) || !typed) return;
  grid_.EditStarted(EditStart::kTyped);
  if (auto* editor = qobject_cast<QLineEdit*>(OpenEditor()))
    editor->setText(QString::fromStdString(*typed));
}

void QtGridView::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers held = event->modifiers();
  // Alt and Meta count as one modifier here, so the grid cannot tell them apart.
  const CommandKey key = CommandKeyOf(event->key(), kQtKeyCodes, held.testFlag(Qt::ControlModifier),
                                      held.testFlag(Qt::ShiftModifier),
                                      held.testAnyFlags(Qt::AltModifier | Qt::MetaModifier));
  // The grid decides first; only a key that it does not take reaches Qt's own moving, selecting
  // and editing.
  if (!grid_.TableKeyDown(key)) QTableView::keyPressEvent(event);
}

bool QtGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool started = QTableView::edit(index, trigger, event);
  // Qt also calls this for events that open no editor, so the grid is told only of an edit that
  // did start. A start by typing a character is kTyped; a double click or the edit key is
  // kInPlace.
  if (started && trigger != NoEditTriggers && trigger != CurrentChanged)
    grid_.EditStarted(trigger == AnyKeyPressed ? EditStart::kTyped : EditStart::kInPlace);
  return started;
}

QtGridView& GridView(const TStringGrid& grid) {
  // The cast holds because GridPeer::Make gives a grid no other widget than a QtGridView.
  return *static_cast<QtGridView*>(WidgetOf(grid));
}

namespace {

class QtGridPeer : public QtPeer<GridPeer> {
 public:
  QtGridPeer(QtGridView* view, const TStringGrid& grid) : QtPeer(view), view_(*view), grid_(grid) {}

  void CellChanged(int col, int row) override { view_.Model().CellChanged(col, row); }
  void ContentChanged() override { view_.Model().Refresh(); }
  void ChangeDataRows(int count, const std::function<void()>& change) override {
    view_.Model().ChangeRowCount(count, change);
  }
  void ChangeDataCols(int count, const std::function<void()>& change) override {
    view_.Model().ChangeColCount(count, change);
  }
  void ChangeFixed(const std::function<void()>& change) override {
    // The headers are shown or hidden after the change has run, since only then do FixedCols and
    // FixedRows give the new counts.
    view_.Model().ChangeFixed(change);
    view_.verticalHeader()->setVisible(grid_.FixedCols() > 0);
    view_.horizontalHeader()->setVisible(grid_.FixedRows() > 0);
  }
  void ShowLook(const GridLook& look) override;
  void ShowSizes() override { view_.ApplySizes(); }
  void SetScrollBars(bool shown) override {
    const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    view_.setHorizontalScrollBarPolicy(policy);
    view_.setVerticalScrollBarPolicy(policy);
  }
  void SetBorder(bool single) override {
    view_.setFrameStyle(single ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
  }

  // With no current item yet, the first data cell.
  GridCell Current() const override {
    // An invalid index has row and column -1, which max lifts to 0; with one fixed row and one
    // fixed column the answer is then {1, 1}.
    const QModelIndex current = view_.currentIndex();
    return {std::max(current.column(), 0) + grid_.FixedCols(),
            std::max(current.row(), 0) + grid_.FixedRows()};
  }
  void SetCurrent(GridCell cell) override {
    const QModelIndex index = IndexOf(cell);
    // Qt also selects the new current cell according to the selection mode, so a block that is to
    // stay selected must be passed to Select after this call.
    view_.setCurrentIndex(index);
    view_.scrollTo(index);
  }
  std::optional<GridBlock> Selection() const override {
    // Qt lists the selected indexes in no particular order, so the block is worked out from all of
    // them together with the current cell.
    const QModelIndexList indexes = view_.selectionModel()->selectedIndexes();
    if (indexes.empty()) return std::nullopt;
    std::vector<GridCell> selected;
    for (const QModelIndex& index : indexes)
      selected.push_back({index.column() + grid_.FixedCols(), index.row() + grid_.FixedRows()});
    return BoundingBlock(Current(), selected);
  }
  void Select(const GridBlock& block) override {
    // Replaces the old selection but leaves the current cell where it is.
    view_.selectionModel()->select(
        QItemSelection(IndexOf({block.left, block.top}), IndexOf({block.right, block.bottom})),
        QItemSelectionModel::ClearAndSelect);
  }

  bool Editing() const override { return view_.IsEditing(); }
  void StartEdit(const std::optional<std::string>& typed) override { view_.EditCurrent(typed); }
  void EndEdit(bool keep) override { view_.CloseOpenEditor(keep); }

 private:
  // With one fixed row and one fixed column, the grid's column 3, row 2 is the model's row 1,
  // column 2. A fixed cell gives a negative position, and the model answers that with an invalid
  // index.
  QModelIndex IndexOf(GridCell cell) const {
    return view_.Model().index(cell.row - grid_.FixedRows(), cell.col - grid_.FixedCols());
  }

  QtGridView& view_;
  const TStringGrid& grid_;
};

void QtGridPeer::ShowLook(const GridLook& look) {
  // Section sizes count the grid line, so a change here reaches them with the next ShowSizes.
  view_.setShowGrid(look.lines);
  view_.setSelectionBehavior(look.rowSelect ? QAbstractItemView::SelectRows
                                            : QAbstractItemView::SelectItems);
  view_.setSelectionMode(look.rangeSelect ? QAbstractItemView::ContiguousSelection
                                          : QAbstractItemView::SingleSelection);
  // Editing needs both: the model's flag makes the cells editable at all, and the triggers say
  // which user actions open the editor.
  view_.Model().SetEditable(look.editing);
  view_.setEditTriggers(look.editing
                            ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed
                            : QAbstractItemView::NoEditTriggers);
  view_.setTabKeyNavigation(look.tabs);
  // These modes replace the fixed ones that FixHeader set when the view was made.
  view_.horizontalHeader()->setSectionResizeMode(look.colSizing ? QHeaderView::Interactive
                                                                : QHeaderView::Fixed);
  view_.verticalHeader()->setSectionResizeMode(look.rowSizing ? QHeaderView::Interactive
                                                              : QHeaderView::Fixed);
  view_.horizontalHeader()->setSectionsMovable(look.colMoving);
  view_.verticalHeader()->setSectionsMovable(look.rowMoving);
}

}  // namespace

std::unique_ptr<GridPeer> GridPeer::Make(TStringGrid& grid, TWinControl* parent) {
  // The peer's QtWidgetHolder takes the view over and deletes it, and the model goes with the view
  // as its child.
  return std::make_unique<QtGridPeer>(new QtGridView(ParentWidgetOf(parent), grid), grid);
}
