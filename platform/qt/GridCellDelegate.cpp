/*
 * Paints a grid's cells, shows tooltips for clipped texts and routes the keys typed in a cell
 * editor. Painting replaces the style's own item drawing, so background, text and focus frame are
 * laid down here in that order. Key presses in the editor are offered to the grid first, and what
 * it does not take goes on to Qt's standard delegate handling, as do the editor's other events.
 */
#include "platform/qt/GridCellDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/core/controls/GridKeys.h"
#include "platform/qt/QtPeers.h"

namespace {

QPalette::ColorGroup GroupOf(const QStyleOptionViewItem& option) {
  if (!(option.state & QStyle::State_Enabled)) return QPalette::Disabled;
  return option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
}

bool TextIsClipped(const QStyleOptionViewItem& option, const QString& text) {
  // Only the left inset is taken off, as the text may run up to the right edge: in a cell 60
  // pixels wide, a text of 58 fits and one of 59 is clipped.
  const int room = option.rect.width() - GridCellDelegate::kTextInset;
  return QFontMetrics(option.font).horizontalAdvance(text) > room;
}

// A dotted frame just inside the cell, as desktop grids mark the cell with the focus.
void DrawFocusFrame(QPainter* painter, const QRect& cell, const QColor& colour) {
  QPen pen(colour, 1, Qt::DotLine);
  pen.setCosmetic(true);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  // A one-pixel outline covers one pixel more than the rectangle's width and height, so the
  // rectangle shrinks by one to keep its right and bottom edges inside the cell.
  painter->drawRect(cell.adjusted(0, 0, -1, -1));
}

}  // namespace

GridCellDelegate::GridCellDelegate(QtGridView& view) : QStyledItemDelegate(&view), view_(view) {}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  const QPalette::ColorGroup group = GroupOf(cell);
  const bool selected = cell.state & QStyle::State_Selected;
  painter->save();
  painter->fillRect(cell.rect,
                    cell.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
  painter->setClipRect(cell.rect);
  painter->setFont(cell.font);
  const QColor ink =
      cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
  painter->setPen(ink);
  // drawText takes the baseline, not the top, hence the ascent: with the cell's top at 100 and an
  // ascent of 11, the baseline is at 113.
  painter->drawText(cell.rect.left() + kTextInset,
                    cell.rect.top() + kTextInset + QFontMetrics(cell.font).ascent(), cell.text);
  if (cell.state & QStyle::State_HasFocus) DrawFocusFrame(painter, cell.rect, ink);
  painter->restore();
}

bool GridCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (!event || event->type() != QEvent::ToolTip) {
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }
  if (TextIsClipped(option, index.data(Qt::DisplayRole).toString())) {
    QToolTip::showText(event->globalPos(), index.data(Qt::ToolTipRole).toString(), view,
                       option.rect);
  } else {
    // This removes a tooltip still showing from another cell. The base class is not asked, since
    // it would show the tooltip text for unclipped cells too.
    QToolTip::hideText();
  }
  return true;
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(object);
  if (!editor || event->type() != QEvent::KeyPress)
    return QStyledItemDelegate::eventFilter(object, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!view_.Grid().Options().contains(goTabs) &&
      (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
    // The text must be committed while the editor is still open. NoHint then closes it without
    // moving on to edit another cell, and returning true keeps the base class from handling Tab
    // its own way.
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
    view_.LeaveByTab(key->key() == Qt::Key_Tab);
    return true;
  }
  if (key->matches(QKeySequence::Paste))
    return view_.Grid().PasteIntoEditor() || QStyledItemDelegate::eventFilter(object, event);
  const Qt::KeyboardModifiers held = key->modifiers();
  const GridKey gridKey = GridKeyOf(key->key(), kQtKeyCodes, held.testFlag(Qt::ControlModifier),
                                    held.testFlag(Qt::ShiftModifier),
                                    held.testAnyFlags(Qt::AltModifier | Qt::MetaModifier));
  // The base class sees the key only if the grid returns false, so a key the grid handles never
  // acts twice.
  return view_.Grid().EditorKeyDown(gridKey) || QStyledItemDelegate::eventFilter(object, event);
}
