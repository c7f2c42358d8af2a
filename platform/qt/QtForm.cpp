#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "platform/qt/QtFont.h"
#include "platform/qt/QtPeers.h"

void QtFormWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  form_.AlignControls();
}

void QtFormWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  form_.AlignControls();
  ChainTabOrder();
}

void QtFormWidget::ChainTabOrder() {
  std::vector<QWidget*> stops;
  for (const TControl* control : form_.TabStops()) stops.push_back(WidgetOf(*control));
  for (size_t i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);
  if (!stops.empty() && !focusWidget()) stops.front()->setFocus(Qt::OtherFocusReason);
}

QtFormWidget& FormWidget(const TForm& form) {
  return *static_cast<QtFormWidget*>(WidgetOf(form));
}

TForm::TForm() : TWinControl(nullptr, false) {
  SetPeer(std::make_unique<ControlPeer>(new QtFormWidget(*this)));
}

TForm::~TForm() = default;

void TForm::SetBounds(int left, int top, int width, int height) {
  QtFormWidget& widget = FormWidget(*this);
  widget.move(left, top);
  widget.resize(std::max(0, width - kFrameWidth), std::max(0, height - kFrameHeight));
}

int TForm::ClientWidth() const {
  return FormWidget(*this).width();
}

int TForm::ClientHeight() const {
  return FormWidget(*this).height();
}

void TForm::Show() {
  QtFormWidget& widget = FormWidget(*this);
  widget.show();
  widget.activateWindow();
}

void TForm::SetCaption(const std::string& caption) {
  FormWidget(*this).setWindowTitle(QString::fromStdString(caption));
}

std::string TForm::Caption() const {
  return FormWidget(*this).windowTitle().toStdString();
}

void TForm::SetBorderStyle(TBorderStyle) {
  FormWidget(*this).setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

// A system colour is the desktop's own, so the palette that the desktop gives stays.
void TForm::SetColor(TColor color) {
  if (IsSystemColor(color)) return;
  QtFormWidget& widget = FormWidget(*this);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(ColorToRgb(color)));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  QtFormWidget& widget = FormWidget(*this);
  widget.setFont(ToQFont(font, widget.devicePixelRatioF()));
  if (IsSystemColor(font.Color)) return;
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgb(ColorToRgb(font.Color)));
  widget.setPalette(palette);
}

// Qt lays the window out in device-independent pixels and scales it to the screen itself.
LayoutScale TForm::ScreenScale() const {
  return {};
}

ControlBox TForm::ScreenWorkArea() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  return {area.x(), area.y(), area.width(), area.height()};
}
