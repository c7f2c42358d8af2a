/*
 * Implements the program's controls on top of Qt widgets. A control's constructor makes its widget
 * and hands it to SetPeer; from then on bounds, focus and text are read from and written to that
 * widget through WidgetOf, so Qt holds the current values. In the other direction, the widgets
 * keep a reference to their control and pass clicks, keys, paint and tooltip requests on to it.
 * Nothing that touches the widget may therefore run before SetPeer.
 */
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <optional>

#include "platform/qt/QtAccessibility.h"
#include "platform/qt/QtImage.h"
#include "platform/qt/QtPeers.h"
#include "platform/widgets/TUpDown.h"

QWidget* WidgetOf(const TControl& control) {
  return control.Peer().Widget();
}

// A control without a parent gets a widget without one, which Qt treats as a window of its own.
QWidget* ParentWidgetOf(TWinControl* parent) {
  return parent ? WidgetOf(*parent) : nullptr;
}

// There is no widget yet at this point, so the tab stop is only remembered; SetPeer applies it.
TControl::TControl(TWinControl* parent, bool tabStop) : parent_(parent), tabStop_(tabStop) {}

TControl::~TControl() = default;

void TControl::SetPeer(std::unique_ptr<ControlPeer> peer) {
  peer_ = std::move(peer);
  // SetTabStop reaches the widget through the peer, so the peer has to be stored first.
  SetTabStop(tabStop_);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  WidgetOf(*this)->setGeometry(left, top, width, height);
}

int TControl::Left() const {
  return WidgetOf(*this)->x();
}

int TControl::Top() const {
  return WidgetOf(*this)->y();
}

int TControl::Width() const {
  return WidgetOf(*this)->width();
}

int TControl::Height() const {
  return WidgetOf(*this)->height();
}

void TControl::SetFocus() {
  WidgetOf(*this)->setFocus(Qt::OtherFocusReason);
}

void TControl::SetTabStop(bool stop) {
  tabStop_ = stop;
  QWidget* widget = WidgetOf(*this);
  const int policy = widget->focusPolicy();
  if (policy == Qt::NoFocus) return;  // a control that never takes the focus
  // Only the Tab bit changes, so a click still gives the focus: StrongFocus, 11, becomes 10
  // without the tab stop and 11 again with it.
  widget->setFocusPolicy(
      static_cast<Qt::FocusPolicy>(stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

// The group box.

TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent, false) {
  auto* box = new QGroupBox(ParentWidgetOf(parent));
  box->setFocusPolicy(Qt::NoFocus);
  SetPeer(std::make_unique<ControlPeer>(box));
}

void TGroupBox::SetCaption(const std::string& caption) {
  static_cast<QGroupBox*>(WidgetOf(*this))->setTitle(QString::fromStdString(caption));
}

// The image.

QtImageWidget::QtImageWidget(QWidget* parent, TImage& image) : QWidget(parent), image_(image) {
  setFocusPolicy(Qt::NoFocus);
}

void QtImageWidget::paintEvent(QPaintEvent*) {
  // What the picture shows is told once it shows, not at each of a solve's drawing steps.
  const QString description = QString::fromStdString(image_.Description());
  // Comparing with the last description told keeps plain repaints silent. This comes before the
  // test for an empty picture, so a description is told even when there is nothing to draw.
  if (description != toldDescription_) {
    toldDescription_ = description;
    TellDescriptionChanged(this);
  }
  if (image_.Picture().Empty()) return;
  const ControlBox place = image_.BitmapPlace();
  QPainter painter(this);
  painter.drawImage(QRect(place.left, place.top, place.width, place.height),
                    ImageOf(image_.Picture().Bitmap().Pixels()));
}

bool QtImageWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const std::string hint = image_.HintAt(help->pos().x(), help->pos().y());
  if (hint.empty()) {
    QToolTip::hideText();
  } else {
    // Shown while the pointer stays within a few pixels, then asked for again.
    QToolTip::showText(help->globalPos(), QString::fromStdString(hint), this,
                       QRect(help->pos() - QPoint(2, 2), QSize(5, 5)));
  }
  // The request counts as handled even without a hint, so it is not offered to the parent widget.
  return true;
}

void QtImageWidget::contextMenuEvent(QContextMenuEvent* event) {
  std::optional<ControlPoint> at;
  // A menu asked for by keyboard has no pointer position, so the point stays empty and the image
  // has to cope without one.
  if (event->reason() != QContextMenuEvent::Keyboard) at = ControlPoint{event->x(), event->y()};
  // An ignored event goes on to the parent widget, which may show a menu instead.
  if (!image_.DoContextPopup(at)) event->ignore();
}

// The cast holds because TImage's constructor installs no other kind of widget; ButtonWidget,
// EditWidget and UpDownWidget rely on the same rule.
QtImageWidget& ImageWidget(const TImage& image) {
  return *static_cast<QtImageWidget*>(WidgetOf(image));
}

TImage::TImage(TWinControl* parent) : TControl(parent, false) {
  // The widget comes before the change handler, since Invalidate needs it.
  SetPeer(std::make_unique<ControlPeer>(new QtImageWidget(ParentWidgetOf(parent), *this)));
  // Drawing only marks the control; it shows at the next repaint.
  picture_.SetOnChange([this] { Invalidate(); });
}

void TImage::Invalidate() {
  // Qt merges several such calls into one paint event, so many drawing steps in a row cost one
  // repaint.
  WidgetOf(*this)->update();
}

// The button.

QtButtonWidget::QtButtonWidget(QWidget* parent, TButton& button) : QPushButton(parent) {
  // Inside a dialog Qt makes push buttons auto-default, and Enter pressed elsewhere could then
  // click this one.
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QPushButton::clicked, this, [&button] { button.Click(); });
}

void QtButtonWidget::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad's Enter carries the keypad flag, which is masked out so that it counts as plain.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (enter && plain) {
    // One press per key press, as with Space: holding Enter down does not solve again and again.
    if (!event->isAutoRepeat()) click();
    // Repeats are swallowed here as well, rather than passed to the base class or the parent.
    return;
  }
  QPushButton::keyPressEvent(event);
}

QtButtonWidget& ButtonWidget(const TButton& button) {
  return *static_cast<QtButtonWidget*>(WidgetOf(button));
}

TButton::TButton(TWinControl* parent) : TControl(parent, true) {
  SetPeer(std::make_unique<ControlPeer>(new QtButtonWidget(ParentWidgetOf(parent), *this)));
}

void TButton::SetCaption(const std::string& caption) {
  ButtonWidget(*this).setText(QString::fromStdString(caption));
}

std::string TButton::Caption() const {
  return ButtonWidget(*this).text().toStdString();
}

// The labeled edit.

QtEditWidget::QtEditWidget(QWidget* parent, TLabeledEdit& edit)
    : QLineEdit(parent), edit_(edit), label_(new QLabel(parent)) {
  // The label is the edit's sibling, not its child, because it stands outside the edit's
  // rectangle. As its buddy, the edit is the control that the label names.
  label_->setBuddy(this);
}

void QtEditWidget::keyPressEvent(QKeyEvent* event) {
  const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
  // The handler returns true when it has used the arrow; otherwise the line edit gets the key as
  // usual.
  if (arrow && edit_.OnArrowKey && edit_.OnArrowKey(event->key() == Qt::Key_Up)) return;
  QLineEdit::keyPressEvent(event);
}

void QtEditWidget::moveEvent(QMoveEvent* event) {
  QLineEdit::moveEvent(event);
  // As a sibling the label does not move along by itself, so it is placed anew after each move or
  // resize.
  edit_.PlaceLabel();
}

void QtEditWidget::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  edit_.PlaceLabel();
}

QtEditWidget& EditWidget(const TLabeledEdit& edit) {
  return *static_cast<QtEditWidget*>(WidgetOf(edit));
}

TLabeledEdit::TLabeledEdit(TWinControl* parent) : TControl(parent, true) {
  SetPeer(std::make_unique<QtEditPeer>(new QtEditWidget(ParentWidgetOf(parent), *this)));
}

TLabeledEdit::~TLabeledEdit() = default;

std::string TLabeledEdit::Text() const {
  return EditWidget(*this).text().toStdString();
}

void TLabeledEdit::SetText(const std::string& text) {
  QtEditWidget& edit = EditWidget(*this);
  edit.setText(QString::fromStdString(text));
  // The text is set first, so a screen reader that asks back on this notice finds the new number.
  // The value told is the up-down's position, not one parsed from the text.
  if (stepper_) TellValueChanged(&edit, stepper_->Position());
}

void TLabeledEdit::SetReadOnly(bool readOnly) {
  EditWidget(*this).setReadOnly(readOnly);
}

void TLabeledEdit::PlaceLabel() {
  QtEditWidget& edit = EditWidget(*this);
  QLabel* label = edit.Label();
  label->setText(QString::fromStdString(label_.Caption()));
  // The label is sized to its caption before it is moved, because its height sets its top. With
  // the edit at y 60, a height of 13 and a spacing of 3, the label's top is 60 - 13 - 3 = 44.
  label->resize(label->fontMetrics().horizontalAdvance(label->text()),
                label->fontMetrics().height());
  label->move(edit.x(), edit.y() - label->height() - labelSpacing_);
}

// The up-down control.

namespace {

QToolButton* MakeArrow(QWidget* parent, const char* name) {
  auto* arrow = new QToolButton(parent);
  arrow->setAccessibleName(QString::fromUtf8(name));
  // While an arrow is held down Qt keeps sending clicks, and each one makes a step.
  arrow->setAutoRepeat(true);
  // Clicking an arrow leaves the focus where it was, for instance in the edit.
  arrow->setFocusPolicy(Qt::NoFocus);
  return arrow;
}

}  // namespace

QtUpDownWidget::QtUpDownWidget(QWidget* parent, TUpDown& upDown)
    : QWidget(parent),
      upDown_(upDown),
      next_(MakeArrow(this, "Больше")),
      previous_(MakeArrow(this, "Меньше")) {
  setFocusPolicy(Qt::NoFocus);
  connect(next_, &QToolButton::clicked, this, [this] { upDown_.Step(btNext); });
  connect(previous_, &QToolButton::clicked, this, [this] { upDown_.Step(btPrev); });
}

void QtUpDownWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceArrows();
}

// The second arrow takes the odd pixel, so no gap is left: a height of 21 gives 10 above and 11
// below. Upright, the increasing arrow is on top; lying, it is on the right.
void QtUpDownWidget::PlaceArrows() {
  if (upDown_.Orientation() == udVertical) {
    const int half = height() / 2;
    next_->setGeometry(0, 0, width(), half);
    previous_->setGeometry(0, half, width(), height() - half);
  } else {
    const int half = width() / 2;
    previous_->setGeometry(0, 0, half, height());
    next_->setGeometry(half, 0, width() - half, height());
  }
}

QtUpDownWidget& UpDownWidget(const TUpDown& upDown) {
  return *static_cast<QtUpDownWidget*>(WidgetOf(upDown));
}

TUpDown::TUpDown(TWinControl* parent) : TControl(parent, false) {
  SetPeer(std::make_unique<ControlPeer>(new QtUpDownWidget(ParentWidgetOf(parent), *this)));
  // The arrows have neither direction nor place until this runs, and it needs the widget made
  // above.
  ShowOrientation();
}

void TUpDown::ShowAssociate() {}

void TUpDown::ShowOrientation() {
  QtUpDownWidget& widget = UpDownWidget(*this);
  widget.Arrow(btNext)->setArrowType(orientation_ == udVertical ? Qt::UpArrow : Qt::RightArrow);
  widget.Arrow(btPrev)->setArrowType(orientation_ == udVertical ? Qt::DownArrow : Qt::LeftArrow);
  // A change of orientation brings no resize event, so the arrows are placed here explicitly.
  widget.PlaceArrows();
}
