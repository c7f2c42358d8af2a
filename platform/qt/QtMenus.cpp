/*
 * Shows the lines as a popup menu at a point of the control, waits for the user's choice and
 * returns the chosen line's index, or -1.
 */
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "platform/qt/QtPeers.h"
#include "platform/widgets/peers/MenuPeer.h"

int ChooseFromPopupMenu(const std::vector<MenuLine>& lines, TControl& control, int x, int y) {
  QWidget* widget = WidgetOf(control);
  QMenu menu(widget);
  std::vector<QAction*> actions;
  for (const MenuLine& line : lines) {
    QAction* action = menu.addAction(QString::fromStdString(line.caption));
    // Shown beside the item; the form runs the short cut itself (TForm::IsShortCut).
    action->setShortcut(QKeySequence(QString::fromStdString(line.shortCut)));
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    actions.push_back(action);
  }
  // The point is the widget's own, but exec wants screen coordinates. It returns null when the
  // menu is dismissed, which matches no action.
  QAction* chosen = menu.exec(widget->mapToGlobal(QPoint(x, y)));
  for (size_t i = 0; i < actions.size(); ++i)
    if (actions[i] == chosen) return static_cast<int>(i);
  return -1;
}
