#include "TStringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "core/Failure.h"

namespace {

// The editor of a cell: without goTabs, Tab keeps the typed text and leaves the table.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  explicit GridCellDelegate(TStringGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress && !grid_.Options().contains(goTabs)) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        grid_.LeaveByTab(key == Qt::Key_Tab);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  TStringGrid& grid_;
};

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
