#include "platform/widgets/TForm.h"

#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <vector>

#include "platform/qt/QtFont.h"
#include "platform/widgets/RunHandler.h"

namespace {

TAlign AlignOf(const QWidget* widget) {
  return static_cast<TAlign>(widget->property(kAlignProperty).toInt());
}

std::vector<QWidget*> ChildrenInTabOrder(const QWidget* parent) {
  std::vector<QWidget*> children;
  for (QObject* object : parent->children()) {
    if (auto* widget = qobject_cast<QWidget*>(object); widget && !widget->isWindow())
      children.push_back(widget);
  }
  std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
    return a->property(kTabOrderProperty).toInt() < b->property(kTabOrderProperty).toInt();
  });
  return children;
}

void CollectTabStops(const QWidget* parent, std::vector<QWidget*>& stops) {
  for (QWidget* child : ChildrenInTabOrder(parent)) {
    if (child->focusPolicy() & Qt::TabFocus) stops.push_back(child);
    CollectTabStops(child, stops);
  }
}

}  // namespace

void TForm::SetBounds(int left, int top, int width, int height) {
  move(left, top);
  resize(std::max(0, width - kFrameWidth), std::max(0, height - kFrameHeight));
}

void TForm::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

std::string TForm::Caption() const {
  return windowTitle().toStdString();
}

void TForm::SetBorderStyle(TBorderStyle) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

// A system colour is the desktop's own, so the palette that the desktop gives stays.
void TForm::SetColor(TColor color) {
  if (IsSystemColor(color)) return;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(ColorToRgb(color)));
  setPalette(palette);
  setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& font) {
  QFont qfont = ToQFont(font);
  setFont(qfont);
  if (IsSystemColor(font.Color)) return;
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgb(ColorToRgb(font.Color)));
  setPalette(palette);
}

void TForm::DoCreate() {
  RunHandler([this] {
    if (OnCreate) OnCreate(this);
  });
}

void TForm::AlignControls() {
  int clientRight = width();
  for (QWidget* child : ChildrenInTabOrder(this)) {
    if (AlignOf(child) != alRight) continue;
    clientRight -= child->width();
    child->setGeometry(clientRight, 0, child->width(), height());
  }
  for (QWidget* child : ChildrenInTabOrder(this)) {
    if (AlignOf(child) == alClient) child->setGeometry(0, 0, std::max(0, clientRight), height());
  }
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AlignControls();
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  AlignControls();
  ChainTabOrder();
}

void TForm::ChainTabOrder() {
  std::vector<QWidget*> stops;
  CollectTabStops(this, stops);
  for (size_t i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);
  if (!stops.empty() && !focusWidget()) stops.front()->setFocus(Qt::OtherFocusReason);
}
