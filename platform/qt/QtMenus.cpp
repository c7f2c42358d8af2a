/*
 * Shows a popup menu at a point of a control and waits for the choice, returning the item's index
 * in items_, or -1.
 */
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "platform/qt/QtPeers.h"
#include "platform/widgets/TPopupMenu.h"

int TPopupMenu::Choose(TControl& control, int x, int y) const {
  QWidget* widget = WidgetOf(control);
  QMenu menu(widget);
  std::vector<QAction*> actions;
  for (const auto& item : items_) {
    QAction* action = menu.addAction(QString::fromStdString(item->Caption()));
    // Shown beside the item; the form runs the short cut itself (TForm::IsShortCut).
    action->setShortcut(QKeySequence(QString::fromStdString(ShortCutText(item->ShortCut()))));
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    actions.push_back(action);
  }
  // exec blocks until the menu closes and gives null when it is dismissed, which matches no action
  // and so ends in -1.
  QAction* chosen = menu.exec(widget->mapToGlobal(QPoint(x, y)));
  for (size_t i = 0; i < actions.size(); ++i)
    if (actions[i] == chosen) return static_cast<int>(i);
  return -1;
}
