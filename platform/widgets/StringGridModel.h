#pragma once

#include <QAbstractTableModel>
#include <QString>

#include "platform/core/GridContent.h"

// A string grid's texts as Qt's views see them: the grid content shows the part that its counts
// leave in view. The fixed row and column (at most one of each) are the view's headers, so only
// the other cells are items.
class StringGridModel : public QAbstractTableModel {
 public:
  StringGridModel(QObject* parent, GridContent& content)
      : QAbstractTableModel(parent), content_(content) {}

  QString Cell(int col, int row) const { return QString::fromStdString(content_.Cell(col, row)); }
  void SetCell(int col, int row, const QString& text);

  int GridColCount() const { return content_.ColCount(); }
  int GridRowCount() const { return content_.RowCount(); }
  void SetGridColCount(int count);
  void SetGridRowCount(int count);
  int FixedCols() const { return content_.FixedCols(); }
  int FixedRows() const { return content_.FixedRows(); }
  void SetFixed(int fixedCols, int fixedRows);
  void SetEditable(bool editable) { editable_ = editable; }
  // Shows every item and heading again, after the content changed as a whole.
  void Refresh();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  GridContent& content_;  // the grid's, which outlives this model
  bool editable_ = false;
};
