/*
 * Runs the program's main windows on Qt: the peer passes size, caption, colours and font down to a
 * top-level widget, and the widget turns keys, menu requests, drops and resizes into calls on the
 * form. Key presses are caught by a filter on the application object, ahead of the focused widget,
 * so that shortcuts work wherever the focus is in the window. Layout and tab order are settled
 * when the window is shown, so the controls should have their peers by then.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/QtFont.h"
#include "platform/qt/QtPeers.h"
#include "platform/widgets/peers/FormPeer.h"

QtFormWidget::QtFormWidget(TForm& form) : form_(form) {
  // The application object has to exist before any form is made.
  QApplication::instance()->installEventFilter(this);
}

namespace {

// Shift+F10 counts only with Shift alone, so Ctrl+Shift+F10 stays free for a shortcut; the Menu
// key counts with any modifiers.
bool AsksForContextMenu(const QKeyEvent& key) {
  return key.key() == Qt::Key_Menu ||
         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// The local files that a drag carries; none when it carries anything else.
std::vector<std::string> DraggedFiles(const QMimeData* data) {
  std::vector<std::string> files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    // One foreign address spoils the whole drag: two files and a web link give an empty list, not
    // two files.
    if (!url.isLocalFile()) return {};
    files.push_back(url.toLocalFile().toStdString());
  }
  return files;
}

}  // namespace

bool QtFormWidget::eventFilter(QObject* watched, QEvent* event) {
  // Qt's native window object receives the key too, and it is no widget; the cast below needs one.
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // Keys typed in another window, a message box for instance, never run this form's shortcuts.
  if (widget->window() != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (AsksForContextMenu(*key)) {
    // As the Menu key does on the desktop: to the focused widget, which may have a menu of its
    // own (an edit box's), else on out to the window's.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), widget->mapToGlobal(QPoint()));
    QApplication::sendEvent(widget, &menu);
    return true;
  }
  // The form's answer is the filter's result: true consumes the key before the widget sees it,
  // false lets it through. Modifiers other than these three are not passed on.
  const Qt::KeyboardModifiers held = key->modifiers();
  return form_.IsShortCut(ShortCutOf(key->key(), held & Qt::ControlModifier,
                                     held & Qt::ShiftModifier, held & Qt::AltModifier));
}

// Also reached when a child widget ignores the request; Qt has then mapped the point into this
// window's coordinates.
void QtFormWidget::contextMenuEvent(QContextMenuEvent* event) {
  std::optional<ControlPoint> at;
  if (event->reason() != QContextMenuEvent::Keyboard) at = ControlPoint{event->x(), event->y()};
  if (!form_.DoContextPopup(at)) event->ignore();
}

void QtFormWidget::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers a drop only where the drag was accepted on entering, so refusing here keeps other
  // data from reaching dropEvent.
  if (!DraggedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void QtFormWidget::dropEvent(QDropEvent* event) {
  const std::vector<std::string> files = DraggedFiles(event->mimeData());
  if (files.empty()) return;
  event->acceptProposedAction();
  form_.DropFiles(files);
}

void QtFormWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  form_.AlignControls();
}

void QtFormWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimized window is restored;
  // the layout and tab order still stand then.
  if (event->spontaneous()) return;
  form_.AlignControls();
  ChainTabOrder();
}

void QtFormWidget::ChainTabOrder() {
  std::vector<QWidget*> stops;
  for (const TControl* control : form_.TabStops()) stops.push_back(WidgetOf(*control));
  // Links neighbours in order: stops A, B, C give the calls (A, B) and (B, C), each continuing the
  // chain from the last.
  for (size_t i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);
  // The first stop gets the focus only if no widget in the window has it, so showing the window
  // again keeps the user's place.
  if (!stops.empty() && !focusWidget()) stops.front()->setFocus(Qt::OtherFocusReason);
}

QtFormWidget& FormWidget(const TForm& form) {
  return *static_cast<QtFormWidget*>(WidgetOf(form));
}

namespace {

class QtFormPeer : public QtPeer<FormPeer> {
 public:
  explicit QtFormPeer(QtFormWidget* window) : QtPeer(window), window_(*window) {}

  // Qt takes the client area's size and the frame's place.
  void SetBounds(const ControlBox& box) override {
    window_.move(box.left, box.top);
    window_.resize(box.width, box.height);
  }
  AreaSize ClientSize() const override { return {window_.width(), window_.height()}; }
  void SetCaption(const std::string& caption) override {
    window_.setWindowTitle(QString::fromStdString(caption));
  }
  void MakeSizeable() override {
    // Qt hides a visible window when its flags change, so this belongs before Show.
    window_.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  }
  void SetColor(TColor color) override {
    if (IsSystemColor(color)) return;
    QPalette palette = window_.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(ColorToRgb(color)));
    window_.setPalette(palette);
    window_.setAutoFillBackground(true);
  }
  void SetFont(const TFont& font) override {
    window_.setFont(ToQFont(font, window_.devicePixelRatioF()));
    if (IsSystemColor(font.Color)) return;
    // Starts from the current palette and changes one role, so the background from SetColor
    // survives whichever of the two is called first.
    QPalette palette = window_.palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(ColorToRgb(font.Color)));
    window_.setPalette(palette);
  }
  // Qt lays the window out in device-independent pixels and scales it to the screen itself.
  LayoutScale ScreenScale(const TFont&) const override { return {}; }
  ControlBox ScreenWorkArea() const override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {area.x(), area.y(), area.width(), area.height()};
  }
  void AcceptDroppedFiles(bool accept) override { window_.setAcceptDrops(accept); }
  // The layout and the tab order follow when the window is shown (QtFormWidget::showEvent).
  void Show() override {
    window_.show();
    window_.activateWindow();
  }

 private:
  QtFormWidget& window_;
};

}  // namespace

std::unique_ptr<FormPeer> FormPeer::Make(TForm& form) {
  return std::make_unique<QtFormPeer>(new QtFormWidget(form));
}
