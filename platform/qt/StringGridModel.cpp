/*
 * Presents the grid's texts to Qt without holding a copy: each count and text is read from the
 * grid when asked for, and edited text is handed to it. The grid changes its counts only inside
 * the callbacks given to the Change methods, so that Qt hears of a change before and after it.
 * Item positions are the grid's less the fixed columns and rows.
 */
#include "platform/qt/StringGridModel.h"

#include "platform/core/text/MessageText.h"
#include "platform/widgets/TStringGrid.h"

QString StringGridModel::Cell(int col, int row) const {
  return QString::fromStdString(grid_.Cells(col, row));
}

// Qt requires the begin call while the old count still holds and the end call once the new one
// does. Going from 4 rows to 6 announces rows 4 to 5 as inserted, and going back announces the
// same two as removed. With an equal count the change runs unannounced.
void StringGridModel::ChangeRowCount(int count, const std::function<void()>& change) {
  const int shown = rowCount(), next = count;
  if (next > shown) {
    beginInsertRows({}, shown, next - 1);
    change();
    endInsertRows();
  } else if (next < shown) {
    beginRemoveRows({}, next, shown - 1);
    change();
    endRemoveRows();
  } else {
    change();
  }
}

void StringGridModel::ChangeColCount(int count, const std::function<void()>& change) {
  const int shown = columnCount(), next = count;
  if (next > shown) {
    beginInsertColumns({}, shown, next - 1);
    change();
    endInsertColumns();
  } else if (next < shown) {
    beginRemoveColumns({}, next, shown - 1);
    change();
    endRemoveColumns();
  } else {
    change();
  }
}

void StringGridModel::ChangeFixed(const std::function<void()>& change) {
  // Another fixed count shifts which grid cell each index stands for, so everything is reset;
  // views lose their current cell and selection by it.
  beginResetModel();
  change();
  endResetModel();
}

void StringGridModel::CellChanged(int col, int row) {
  const int fixedCols = grid_.FixedCols(), fixedRows = grid_.FixedRows();
  // The grid may report a cell outside its present counts, for which there is no index.
  if (col >= grid_.ColCount() || row >= grid_.RowCount()) return;
  if (col < fixedCols && row < fixedRows) return;  // the corner shows nothing
  if (row < fixedRows) {
    emit headerDataChanged(Qt::Horizontal, col - fixedCols, col - fixedCols);
  } else if (col < fixedCols) {
    emit headerDataChanged(Qt::Vertical, row - fixedRows, row - fixedRows);
  } else {
    const QModelIndex item = index(row - fixedRows, col - fixedCols);
    emit dataChanged(item, item);
  }
}

void StringGridModel::Refresh() {
  // An empty table has no first or last index to name.
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  // Items of a table have no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : grid_.RowCount() - grid_.FixedRows();
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.ColCount() - grid_.FixedCols();
}

// The editor takes the whole text; the cell draws, and its tooltip shows, a bounded part.
QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = index.column() + grid_.FixedCols(), row = index.row() + grid_.FixedRows();
  switch (role) {
    case Qt::EditRole:
      return Cell(col, row);
    case Qt::DisplayRole:
      return QString::fromStdString(TextStart(grid_.Cells(col, row), kCellShownCharacters));
    case Qt::ToolTipRole:
      return QString::fromStdString(ShownText(grid_.Cells(col, row), kCellShownCharacters));
    default:
      return {};
  }
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // No dataChanged is sent from here; views are told by CellChanged or Refresh.
  grid_.EnterCellText(index.column() + grid_.FixedCols(), index.row() + grid_.FixedRows(),
                      value.toString().toStdString());
  return true;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal)
    return grid_.FixedRows() ? Cell(section + grid_.FixedCols(), 0) : QString();
  return grid_.FixedCols() ? Cell(0, section + grid_.FixedRows()) : QString();
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable |
         (editable_ ? Qt::ItemIsEditable : Qt::NoItemFlags);
}
