#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>

class TStringGrid;

// A string grid's texts as Qt's views see them: the part of the grid's content that its counts
// leave in view. The fixed row and column (at most one of each) are the view's headers, so only
// the other cells are items.
class StringGridModel : public QAbstractTableModel {
 public:
  StringGridModel(QObject* parent, TStringGrid& grid) : QAbstractTableModel(parent), grid_(grid) {}

  // The grid's counts change inside `change`, to `count` data rows or columns; the views hear
  // of the rows or columns that come and go.
  void ChangeRowCount(int count, const std::function<void()>& change);
  void ChangeColCount(int count, const std::function<void()>& change);
  void ChangeFixed(const std::function<void()>& change);
  // A cell's text changed; and every text, after the content changed as a whole.
  void CellChanged(int col, int row);
  void Refresh();
  void SetEditable(bool editable) { editable_ = editable; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QString Cell(int col, int row) const;

  TStringGrid& grid_;  // the grid owns the view that owns this model
  bool editable_ = false;
};
