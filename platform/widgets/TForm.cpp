#include "platform/widgets/TForm.h"

#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <vector>

#include "platform/core/FormLayout.h"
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

// Every control under `parent`, each with its place in the tab order.
void CollectControls(QWidget* parent, int parentIndex, std::vector<QWidget*>& widgets,
                     std::vector<TabEntry>& entries) {
  for (QObject* object : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->isWindow()) continue;
    const int index = static_cast<int>(widgets.size());
    widgets.push_back(widget);
    entries.push_back({parentIndex, widget->property(kTabOrderProperty).toInt(),
                       (widget->focusPolicy() & Qt::TabFocus) != 0});
    CollectControls(widget, index, widgets, entries);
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
  const std::vector<QWidget*> children = ChildrenInTabOrder(this);
  std::vector<AlignedControl> controls;
  for (const QWidget* child : children) {
    const QRect box = child->geometry();
    controls.push_back({AlignOf(child), {box.x(), box.y(), box.width(), box.height()}});
  }
  const std::vector<ControlBox> boxes = ::AlignControls(width(), height(), controls);
  for (size_t k = 0; k < children.size(); ++k) {
    if (controls[k].align == alNone) continue;
    children[k]->setGeometry(boxes[k].left, boxes[k].top, boxes[k].width, boxes[k].height);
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
  std::vector<QWidget*> widgets;
  std::vector<TabEntry> entries;
  CollectControls(this, -1, widgets, entries);
  std::vector<QWidget*> stops;
  for (const int index : TabCycle(entries)) stops.push_back(widgets[static_cast<size_t>(index)]);
  for (size_t i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);
  if (!stops.empty() && !focusWidget()) stops.front()->setFocus(Qt::OtherFocusReason);
}
