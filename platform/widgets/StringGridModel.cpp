#include "platform/widgets/StringGridModel.h"

#include <algorithm>

QString StringGridModel::Cell(int col, int row) const {
  const auto found = texts_.find({col, row});
  return found == texts_.end() ? QString() : found->second;
}

void StringGridModel::SetCell(int col, int row, const QString& text) {
  texts_[{col, row}] = text;
  if (col >= colCount_ || row >= rowCount_) return;
  if (col < fixedCols_ && row < fixedRows_) return;  // the corner shows nothing
  if (row < fixedRows_) {
    emit headerDataChanged(Qt::Horizontal, col - fixedCols_, col - fixedCols_);
  } else if (col < fixedCols_) {
    emit headerDataChanged(Qt::Vertical, row - fixedRows_, row - fixedRows_);
  } else {
    const QModelIndex item = index(row - fixedRows_, col - fixedCols_);
    emit dataChanged(item, item);
  }
}

void StringGridModel::SetGridColCount(int count) {
  count = std::max(count, fixedCols_);
  const int shown = colCount_ - fixedCols_, next = count - fixedCols_;
  if (next > shown) {
    beginInsertColumns({}, shown, next - 1);
    colCount_ = count;
    endInsertColumns();
  } else if (next < shown) {
    beginRemoveColumns({}, next, shown - 1);
    colCount_ = count;
    endRemoveColumns();
  }
}

void StringGridModel::SetGridRowCount(int count) {
  count = std::max(count, fixedRows_);
  const int shown = rowCount_ - fixedRows_, next = count - fixedRows_;
  if (next > shown) {
    beginInsertRows({}, shown, next - 1);
    rowCount_ = count;
    endInsertRows();
  } else if (next < shown) {
    beginRemoveRows({}, next, shown - 1);
    rowCount_ = count;
    endRemoveRows();
  }
}

void StringGridModel::SetFixed(int fixedCols, int fixedRows) {
  beginResetModel();
  fixedCols_ = std::clamp(fixedCols, 0, 1);
  fixedRows_ = std::clamp(fixedRows, 0, 1);
  colCount_ = std::max(colCount_, fixedCols_);
  rowCount_ = std::max(rowCount_, fixedRows_);
  endResetModel();
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rowCount_ - fixedRows_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : colCount_ - fixedCols_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return Cell(index.column() + fixedCols_, index.row() + fixedRows_);
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  SetCell(index.column() + fixedCols_, index.row() + fixedRows_, value.toString());
  return true;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal) return fixedRows_ ? Cell(section + fixedCols_, 0) : QString();
  return fixedCols_ ? Cell(0, section + fixedRows_) : QString();
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable |
         (editable_ ? Qt::ItemIsEditable : Qt::NoItemFlags);
}
