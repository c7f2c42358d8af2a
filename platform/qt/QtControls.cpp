/*
 * Puts Qt widgets behind the program's group box, image, button, labeled edit and up-down control.
 * Each Make builds a widget inside the parent control's widget and wraps it in a peer. Settings go
 * down through the peer to the widget; paints, clicks, keys and menu requests go back up through
 * the control reference the widget was made with. A parent's peer has to exist before a child's is
 * made, since the child's widget is created inside it.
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
#include "platform/widgets/peers/ButtonPeer.h"
#include "platform/widgets/peers/EditPeer.h"
#include "platform/widgets/peers/GroupBoxPeer.h"
#include "platform/widgets/peers/ImagePeer.h"
#include "platform/widgets/peers/UpDownPeer.h"

// The peer interface and the widget holder are separate bases of one object, hence the
// dynamic_cast; a peer that holds no Qt widget throws std::bad_cast here instead of giving null.
QWidget* WidgetOf(const TControl& control) {
  return dynamic_cast<const QtWidgetHolder&>(control.Peer()).Widget();
}

// Without a parent the result is null, which makes Qt create the new widget as a window of its
// own.
QWidget* ParentWidgetOf(TWinControl* parent) {
  return parent ? WidgetOf(*parent) : nullptr;
}

// The group box.

namespace {

class QtGroupBoxPeer : public QtPeer<GroupBoxPeer> {
 public:
  explicit QtGroupBoxPeer(QGroupBox* box) : QtPeer(box), box_(*box) {
    box->setFocusPolicy(Qt::NoFocus);
  }
  void SetCaption(const std::string& caption) override {
    box_.setTitle(QString::fromStdString(caption));
  }

 private:
  QGroupBox& box_;
};

}  // namespace

std::unique_ptr<GroupBoxPeer> GroupBoxPeer::Make(TGroupBox&, TWinControl* parent) {
  return std::make_unique<QtGroupBoxPeer>(new QGroupBox(ParentWidgetOf(parent)));
}

// The image.

QtImageWidget::QtImageWidget(QWidget* parent, TImage& image) : QWidget(parent), image_(image) {
  setFocusPolicy(Qt::NoFocus);
}

void QtImageWidget::paintEvent(QPaintEvent*) {
  // What the picture shows is told once it shows, not at each of a solve's drawing steps.
  const QString description = QString::fromStdString(image_.Description());
  // A repaint for another reason, such as the window being uncovered, finds the same text and
  // tells nothing.
  if (description != toldDescription_) {
    toldDescription_ = description;
    TellDescriptionChanged(this);
  }
  // Tested only after the description, so that a picture which has become empty is still
  // announced.
  if (image_.Picture().Empty()) return;
  const ControlBox place = image_.BitmapPlace();
  QPainter painter(this);
  // The pixels are stretched to the target rectangle: a bitmap 200 wide in a place 100 wide is
  // drawn at half width.
  painter.drawImage(QRect(place.left, place.top, place.width, place.height),
                    ImageOf(image_.Picture().Bitmap().Pixels()));
}

bool QtImageWidget::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  // With the pointer at (40, 30) the tip's rectangle covers 38 to 42 across and 28 to 32 down;
  // leaving it hides the tip, and the next request looks the hint up afresh.
  const auto* help = static_cast<QHelpEvent*>(event);
  const std::string hint = image_.HintAt(help->pos().x(), help->pos().y());
  if (hint.empty()) {
    QToolTip::hideText();
  } else {
    // Shown while the pointer stays within a few pixels, then asked for again.
    QToolTip::showText(help->globalPos(), QString::fromStdString(hint), this,
                       QRect(help->pos() - QPoint(2, 2), QSize(5, 5)));
  }
  return true;
}

// A request from the keyboard has no pointer position, so the control gets an empty point. When it
// shows no menu, ignoring the event lets Qt offer it to the parent widgets, and so to the form's
// own handler.
void QtImageWidget::contextMenuEvent(QContextMenuEvent* event) {
  std::optional<ControlPoint> at;
  if (event->reason() != QContextMenuEvent::Keyboard) at = ControlPoint{event->x(), event->y()};
  if (!image_.DoContextPopup(at)) event->ignore();
}

// The cast is unchecked: the image's peer must come from ImagePeer::Make below, which is what puts
// a QtImageWidget there.
QtImageWidget& ImageWidget(const TImage& image) {
  return *static_cast<QtImageWidget*>(WidgetOf(image));
}

namespace {

class QtImagePeer : public QtPeer<ImagePeer> {
 public:
  using QtPeer::QtPeer;
  // update() only schedules a paint, and Qt merges requests made before it, so many drawing steps
  // can end in one paintEvent.
  void Invalidate() override { Widget()->update(); }
};

}  // namespace

std::unique_ptr<ImagePeer> ImagePeer::Make(TImage& image, TWinControl* parent) {
  return std::make_unique<QtImagePeer>(new QtImageWidget(ParentWidgetOf(parent), image));
}

// The button.

QtButtonWidget::QtButtonWidget(QWidget* parent, TButton& button) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  // Naming the widget as context ends the connection when the widget goes; the control is held by
  // reference and has to live as long as clicks can arrive.
  connect(this, &QPushButton::clicked, this, [&button] { button.Click(); });
}

void QtButtonWidget::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on the number pad carries KeypadModifier, which is masked out so that it clicks like the
  // main one; Ctrl+Enter or Shift+Enter goes to the base class.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (enter && plain) {
    // One press per key press, as with Space: holding Enter down does not solve again and again.
    if (!event->isAutoRepeat()) click();
    // A repeat is consumed as well, so it reaches neither QPushButton nor the parent widgets.
    return;
  }
  QPushButton::keyPressEvent(event);
}

QtButtonWidget& ButtonWidget(const TButton& button) {
  return *static_cast<QtButtonWidget*>(WidgetOf(button));
}

namespace {

class QtButtonPeer : public QtPeer<ButtonPeer> {
 public:
  explicit QtButtonPeer(QtButtonWidget* button) : QtPeer(button), button_(*button) {}
  void SetCaption(const std::string& caption) override {
    button_.setText(QString::fromStdString(caption));
  }

 private:
  QtButtonWidget& button_;
};

}  // namespace

std::unique_ptr<ButtonPeer> ButtonPeer::Make(TButton& button, TWinControl* parent) {
  return std::make_unique<QtButtonPeer>(new QtButtonWidget(ParentWidgetOf(parent), button));
}

// The labeled edit.

QtEditWidget::QtEditWidget(QWidget* parent, TLabeledEdit& edit)
    : QLineEdit(parent), edit_(edit), label_(new QLabel(parent)) {
  // The label is a sibling of the edit box, not its child, so it can stand outside the box; the
  // buddy link is what ties the two together for Qt.
  label_->setBuddy(this);
}

void QtEditWidget::keyPressEvent(QKeyEvent* event) {
  const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
  // The control is offered the arrow first, with true for up; when it declines, the line edit
  // handles the key as usual.
  if (arrow && edit_.ArrowKey(event->key() == Qt::Key_Up)) return;
  QLineEdit::keyPressEvent(event);
}

QtEditWidget& EditWidget(const TLabeledEdit& edit) {
  return *static_cast<QtEditWidget*>(WidgetOf(edit));
}

namespace {

class QtEditPeer : public QtPeer<EditPeer> {
 public:
  explicit QtEditPeer(QtEditWidget* edit) : QtPeer(edit), edit_(*edit), label_(edit->Label()) {}
  // Deleting the edit box would not take its sibling label along, so the peer does. If the parent
  // widget went first and took the label with it, the QPointer is already null and the delete does
  // nothing.
  ~QtEditPeer() override { delete label_.data(); }

  std::string Text() const override { return edit_.text().toStdString(); }
  void SetText(const std::string& text) override {
    edit_.setText(QString::fromStdString(text));
    // The value told is the up-down's Position, not a number read from the text, so the position
    // has to be up to date before the text is set.
    if (const TUpDown* stepper = edit_.Edit().Stepper())
      TellValueChanged(&edit_, stepper->Position());
  }
  void SetReadOnly(bool readOnly) override { edit_.setReadOnly(readOnly); }
  void SetLabelCaption(const std::string& caption) override {
    label_->setText(QString::fromStdString(caption));
  }
  // The width follows the caption, the height only the font: an empty caption measures 0 wide but
  // still one line high.
  AreaSize LabelExtent() const override {
    const QFontMetrics metrics = label_->fontMetrics();
    return {metrics.horizontalAdvance(label_->text()), metrics.height()};
  }
  // The box is in the parent widget's coordinates, not relative to the edit box.
  void SetLabelBounds(const ControlBox& box) override {
    label_->setGeometry(box.left, box.top, box.width, box.height);
  }

 private:
  QtEditWidget& edit_;
  QPointer<QLabel> label_;
};

}  // namespace

std::unique_ptr<EditPeer> EditPeer::Make(TLabeledEdit& edit, TWinControl* parent) {
  return std::make_unique<QtEditPeer>(new QtEditWidget(ParentWidgetOf(parent), edit));
}

// The up-down control.

namespace {

QToolButton* MakeArrow(QWidget* parent, const char* name) {
  auto* arrow = new QToolButton(parent);
  arrow->setAccessibleName(QString::fromUtf8(name));
  // While the mouse button is held, the arrow keeps emitting clicked, and each of those runs one
  // Step. Taking no focus leaves it in the edit box meanwhile.
  arrow->setAutoRepeat(true);
  arrow->setFocusPolicy(Qt::NoFocus);
  return arrow;
}

}  // namespace

QtUpDownWidget::QtUpDownWidget(QWidget* parent, TUpDown& upDown)
    : QWidget(parent), next_(MakeArrow(this, "Больше")), previous_(MakeArrow(this, "Меньше")) {
  setFocusPolicy(Qt::NoFocus);
  connect(next_, &QToolButton::clicked, this, [&upDown] { upDown.Step(btNext); });
  connect(previous_, &QToolButton::clicked, this, [&upDown] { upDown.Step(btPrev); });
}

void QtUpDownWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceArrows();
}

void QtUpDownWidget::SetVertical(bool vertical) {
  vertical_ = vertical;
  next_->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
  previous_->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
  // Turning the control need not change its size, so no resizeEvent can be counted on to move the
  // arrows.
  PlaceArrows();
}

// The second arrow takes the odd pixel: at height 21 the upper one gets 10 and the lower 11. The
// order flips with the direction, since "next" is on top when vertical but on the right when
// horizontal.
void QtUpDownWidget::PlaceArrows() {
  if (vertical_) {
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

namespace {

// Qt draws no edit box and arrows as one: the arrows stand beside the box.
class QtUpDownPeer : public QtPeer<UpDownPeer> {
 public:
  explicit QtUpDownPeer(QtUpDownWidget* arrows) : QtPeer(arrows), arrows_(*arrows) {}
  void ShowOrientation(bool vertical) override { arrows_.SetVertical(vertical); }
  void ShowAssociate(const TLabeledEdit*) override {}

 private:
  QtUpDownWidget& arrows_;
};

}  // namespace

std::unique_ptr<UpDownPeer> UpDownPeer::Make(TUpDown& upDown, TWinControl* parent) {
  return std::make_unique<QtUpDownPeer>(new QtUpDownWidget(ParentWidgetOf(parent), upDown));
}
