#pragma once

#include <QStyledItemDelegate>

class QtGridView;

// How a string grid draws and edits its data cells. A text is drawn 2 pixels in from the
// cell's left and top edges and clipped at the cell's edge, never shortened with "..."; a text
// that the cell clips shows whole in a tooltip. The current cell carries a focus rectangle
// while the grid has the focus. In the editor, Tab without goTabs keeps the typed text and
// leaves the grid.
class GridCellDelegate : public QStyledItemDelegate {
 public:
  static constexpr int kTextInset = 2;

  explicit GridCellDelegate(QtGridView& view);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  QtGridView& view_;  // the view owns this delegate as its Qt child, so it outlives it
};
