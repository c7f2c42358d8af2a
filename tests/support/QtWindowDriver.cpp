/*
 * Drives the program's Qt widgets for the window tests by sending them key, mouse, context-menu,
 * tooltip and drag events in-process. Keys go to whichever widget holds the application's focus,
 * so a test shows the form and focuses a control before it presses or types. Calls that can block
 * in a nested event loop, a menu's or a modal box's, first queue a zero timer whose callback does
 * the reading and answering from inside that loop. Many calls end by processing events, so that
 * work the input queued is done before the test looks at the result.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include "tests/support/QtControls.h"
#include "tests/support/WindowDriver.h"

namespace driver {

namespace {

// With no focus widget the key is dropped without any sign, though waiting events are still
// processed.
void KeyWhereTheFocusIs(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  if (focus) QTest::keyClick(focus, key, modifiers);
  QApplication::processEvents();
}

}  // namespace

bool Show(TForm& form) {
  form.Show();
  // Qt reports a focus widget only while one of its windows is active, so keys sent before this
  // wait succeeds could reach nothing. False means the wait timed out.
  return QTest::qWaitForWindowActive(Q(&form));
}

bool HasFocus(const TControl& control) {
  const QWidget* focus = QApplication::focusWidget();
  const QWidget* widget = WidgetOf(control);
  // Focus on a child counts as the control's own, as when an editor inside a grid holds it.
  return focus && (focus == widget || widget->isAncestorOf(focus));
}

void Focus(TControl& control) {
  WidgetOf(control)->setFocus();
}

void Press(Key key) {
  switch (key) {
    case Key::kTab:
      return KeyWhereTheFocusIs(Qt::Key_Tab);
    case Key::kShiftTab:
      return KeyWhereTheFocusIs(Qt::Key_Backtab, Qt::ShiftModifier);
    case Key::kUp:
      return KeyWhereTheFocusIs(Qt::Key_Up);
    case Key::kDown:
      return KeyWhereTheFocusIs(Qt::Key_Down);
    case Key::kLeft:
      return KeyWhereTheFocusIs(Qt::Key_Left);
    case Key::kRight:
      return KeyWhereTheFocusIs(Qt::Key_Right);
    case Key::kReturn:
      return KeyWhereTheFocusIs(Qt::Key_Return);
    case Key::kShiftReturn:
      return KeyWhereTheFocusIs(Qt::Key_Return, Qt::ShiftModifier);
    case Key::kKeypadEnter:
      return KeyWhereTheFocusIs(Qt::Key_Enter, Qt::KeypadModifier);
    case Key::kEscape:
      return KeyWhereTheFocusIs(Qt::Key_Escape);
    case Key::kDelete:
      return KeyWhereTheFocusIs(Qt::Key_Delete);
    case Key::kBackspace:
      return KeyWhereTheFocusIs(Qt::Key_Backspace);
    case Key::kF2:
      return KeyWhereTheFocusIs(Qt::Key_F2);
    case Key::kCtrlInsert:
      return KeyWhereTheFocusIs(Qt::Key_Insert, Qt::ControlModifier);
    case Key::kShiftInsert:
      return KeyWhereTheFocusIs(Qt::Key_Insert, Qt::ShiftModifier);
  }
}

void PressCtrl(char letter) {
  // Takes a capital letter: 'C' is 2 past 'A', which gives Qt::Key_C.
  KeyWhereTheFocusIs(static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::ControlModifier);
}

void PressCtrlShift(char letter) {
  KeyWhereTheFocusIs(static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')),
                     Qt::ControlModifier | Qt::ShiftModifier);
}

void Type(const std::string& text) {
  for (const char c : text) {
    // The focus is looked up anew for each character, since handling one may move it to another
    // widget.
    if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, c);
    QApplication::processEvents();
  }
}

void Click(TButton& button) {
  QTest::mouseClick(Q(&button), Qt::LeftButton);
}

void ClickArrow(TUpDown& upDown, TUDBtnType arrow) {
  QTest::mouseClick(Q(&upDown)->Arrow(arrow), Qt::LeftButton);
}

std::string TooltipAt(TControl& control, int x, int y) {
  QWidget* widget = WidgetOf(control);
  // A tooltip hides after a delay, keeping its text: one that still has this text shows none.
  const QString none = QStringLiteral("(no tooltip)");
  // The marker goes up first. If the help event leaves it in place, the control has no tooltip at
  // this point and the result is empty.
  QToolTip::showText(widget->mapToGlobal(QPoint(x, y)), none, widget);
  QHelpEvent help(QEvent::ToolTip, QPoint(x, y), widget->mapToGlobal(QPoint(x, y)));
  QApplication::sendEvent(widget, &help);
  const QString text = QToolTip::text();
  QToolTip::hideText();
  return text == none ? "" : text.toStdString();
}

namespace {

// The table once its delayed layout (a zero timer of the item view's) has run.
QTableView& TableOf(TStringGrid& grid) {
  QApplication::processEvents();
  return *static_cast<QTableView*>(WidgetOf(grid));
}

}  // namespace

Span CellSpan(TStringGrid& grid, int col, int row) {
  QTableView& table = TableOf(grid);
  // The vertical header stands for the fixed columns, so each of them gets the header's whole
  // span.
  if (col < grid.FixedCols()) {
    const QRect labels = table.verticalHeader()->geometry();
    return {labels.left(), labels.left() + labels.width()};
  }
  // The model leaves out the fixed cells: with one fixed row and one fixed column, column 3 of row
  // 2 is the model's row 1, column 2.
  const QRect cell =
      table.visualRect(table.model()->index(row - grid.FixedRows(), col - grid.FixedCols()));
  const int offset = table.viewport()->x();
  // visualRect counts from the viewport, so its offset in the table is added. The end is left plus
  // width, one past the last pixel, where QRect::right() would give the last pixel itself.
  return {offset + cell.left(), offset + cell.left() + cell.width()};
}

int CellAreaRight(TStringGrid& grid) {
  const QRect area = TableOf(grid).viewport()->geometry();
  return area.left() + area.width();
}

bool ShowsHorizontalScrollBar(TStringGrid& grid) {
  return TableOf(grid).horizontalScrollBar()->isVisible();
}

void ResizeClient(TForm& form, int width, int height) {
  Q(&form)->resize(width, height);
  QApplication::processEvents();
}

std::vector<std::string> ContextMenu(MenuAsk ask, TControl& control, int x, int y,
                                     const std::string& choose) {
  std::vector<std::string> items;
  // Read and answered from the menu's own loop, as a person would once it shows.
  QTimer::singleShot(0, [&items, choose] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    int steps = 0;
    for (QAction* action : menu->actions()) {
      items.push_back(action->text().toStdString());
      // Steps count from one, so the second item takes two Downs and then Return. If texts repeat,
      // the last match wins; an empty or unmatched choice leaves zero steps, and Escape closes the
      // menu.
      if (!choose.empty() && items.back() == choose) steps = static_cast<int>(items.size());
    }
    for (int k = 0; k < steps; ++k) QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, steps ? Qt::Key_Return : Qt::Key_Escape);
  });
  QWidget* widget = WidgetOf(control);
  switch (ask) {
    case MenuAsk::kRightClick: {
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(x, y),
                              widget->mapToGlobal(QPoint(x, y)));
      QApplication::sendEvent(widget, &event);
      break;
    }
    case MenuAsk::kMenuKey:
      // The keyboard ways ignore x and y and ask the focused widget, so the control must have the
      // focus already.
      KeyWhereTheFocusIs(Qt::Key_Menu);
      break;
    case MenuAsk::kShiftF10:
      KeyWhereTheFocusIs(Qt::Key_F10, Qt::ShiftModifier);
      break;
  }
  // The desktop gives the window back its activation once a menu closes; the offscreen
  // platform leaves none active.
  if (!QApplication::activeWindow()) {
    widget->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(widget->window());
  }
  return items;
}

PixelBuffer ClipboardPicture() {
  const QImage image = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  PixelBuffer pixels(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    // The top byte of an RGB32 pixel carries no colour, so it is set to opaque: 0x00123456 becomes
    // 0xFF123456.
    for (int x = 0; x < image.width(); ++x) pixels.Set(x, y, 0xFF000000u | row[x]);
  }
  return pixels;
}

void DropFiles(TForm& form, const std::vector<std::string>& files) {
  QMimeData data;
  QList<QUrl> urls;
  for (const std::string& file : files) urls << QUrl::fromLocalFile(QString::fromStdString(file));
  data.setUrls(urls);
  QWidget* window = WidgetOf(form);
  const QPointF middle(window->width() / 2.0, window->height() / 2.0);
  QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  // A form that refuses the drag never gets the drop, as on a desktop.
  if (!enter.isAccepted()) return;
  QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
  QApplication::processEvents();
}

// From the dialog's own loop, once it is up; every key goes where its focus is.
BoxMet MeetBox(const std::function<void()>& show, Key closeWith) {
  BoxMet met;
  QTimer::singleShot(0, [&met, closeWith] {
    // Closing may delete the box. The guarded pointer then turns null, which the checks below
    // count as closed.
    const QPointer<QWidget> box = QApplication::activeModalWidget();
    if (!box) return;
    if (!QTest::qWaitForWindowActive(box)) {
      box->close();
      return;
    }
    met.shown = true;
    met.title = box->windowTitle().toStdString();
    // Emptied so that text found after Ctrl+C can only have been put there since.
    QApplication::clipboard()->clear();
    PressCtrl('C');
    met.copied = QApplication::clipboard()->text().toStdString();
    met.upAfterCopy = box && box->isVisible();
    Press(closeWith);
    met.closedByKey = !box || !box->isVisible();
    // A box the key left open is closed here, after closedByKey is noted, so that a show() waiting
    // on it can return.
    if (box && box->isVisible()) box->close();
  });
  show();
  return met;
}

}  // namespace driver
