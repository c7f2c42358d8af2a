#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <map>
#include <utility>

// The texts of a string grid. Every text written stays stored whatever the row and column
// counts do; the model shows the part that the counts leave in view. The fixed row and column
// (at most one of each) are the view's headers, so only the other cells are items.
class StringGridModel : public QAbstractTableModel {
 public:
  explicit StringGridModel(QObject* parent) : QAbstractTableModel(parent) {}

  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);

  int GridColCount() const { return colCount_; }
  int GridRowCount() const { return rowCount_; }
  void SetGridColCount(int count);
  void SetGridRowCount(int count);
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  void SetFixed(int fixedCols, int fixedRows);
  void SetEditable(bool editable) { editable_ = editable; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  std::map<std::pair<int, int>, QString> texts_;  // by (column, row) of the grid
  int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
  bool editable_ = false;
};
