/*
 * Stands between Qt's views and a GridContent: it changes the content itself and emits the
 * matching signals. The Grid and Fixed methods count the fixed cells, while rowCount, columnCount
 * and the indexes leave them out, so the fixed counts are added or taken off at each crossing.
 * Edits from a view and calls to SetCell take the same path.
 */
#include "platform/widgets/StringGridModel.h"

#include <algorithm>

void StringGridModel::SetCell(int col, int row, const QString& text) {
  // The content gets the text even when the cell lies beyond the counts; only the signals are left
  // out then.
  content_.SetCell(col, row, text.toStdString());
  const int fixedCols = FixedCols(), fixedRows = FixedRows();
  if (col >= GridColCount() || row >= GridRowCount()) return;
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

void StringGridModel::SetGridColCount(int count) {
  // The count is kept from falling below the fixed columns, which would make `next` negative: with
  // one fixed column, a request for 0 becomes 1 and leaves no items.
  count = std::max(count, FixedCols());
  // `shown` must be read before the content changes. From 3 to 6 columns with one fixed, it is 2
  // and `next` is 5, so items 2 to 4 are inserted.
  const int shown = columnCount(), next = count - FixedCols();
  if (next > shown) {
    beginInsertColumns({}, shown, next - 1);
    content_.SetColCount(count);
    endInsertColumns();
  } else if (next < shown) {
    beginRemoveColumns({}, next, shown - 1);
    content_.SetColCount(count);
    endRemoveColumns();
  }
}

void StringGridModel::SetGridRowCount(int count) {
  count = std::max(count, FixedRows());
  const int shown = rowCount(), next = count - FixedRows();
  if (next > shown) {
    beginInsertRows({}, shown, next - 1);
    content_.SetRowCount(count);
    endInsertRows();
  } else if (next < shown) {
    // From 6 rows to 3 with one fixed, `shown` is 5 and `next` is 2, so items 2 to 4 are removed;
    // Qt must hear of it while they still exist.
    beginRemoveRows({}, next, shown - 1);
    content_.SetRowCount(count);
    endRemoveRows();
  }
}

void StringGridModel::SetFixed(int fixedCols, int fixedRows) {
  // The same cell gets another index, or becomes a heading, when the fixed counts change, so the
  // views have to drop the indexes they hold.
  beginResetModel();
  content_.SetFixed(fixedCols, fixedRows);
  endResetModel();
}

void StringGridModel::Refresh() {
  // The corner indexes exist only when there is at least one item; headings can be there without
  // any.
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : GridRowCount() - FixedRows();
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : GridColCount() - FixedCols();
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  // Display and editing get the same full text; for other roles the empty value leaves the choice
  // to the view.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return Cell(index.column() + FixedCols(), index.row() + FixedRows());
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // SetCell emits the dataChanged that Qt expects of a successful setData.
  SetCell(index.column() + FixedCols(), index.row() + FixedRows(), value.toString());
  return true;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal)
    return FixedRows() ? Cell(section + FixedCols(), 0) : QString();
  return FixedCols() ? Cell(0, section + FixedRows()) : QString();
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable |
         (editable_ ? Qt::ItemIsEditable : Qt::NoItemFlags);
}
