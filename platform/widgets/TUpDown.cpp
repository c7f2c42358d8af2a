#include "platform/widgets/TUpDown.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/core/UpDownStep.h"
#include "platform/widgets/RunHandler.h"

namespace {

QToolButton* MakeArrow(QWidget* parent) {
  auto* arrow = new QToolButton(parent);
  arrow->setAutoRepeat(true);
  arrow->setFocusPolicy(Qt::NoFocus);
  return arrow;
}

}  // namespace

TUpDown::TUpDown(QWidget* parent)
    : TControl<QWidget>(parent), next_(MakeArrow(this)), previous_(MakeArrow(this)) {
  setFocusPolicy(Qt::NoFocus);
  connect(next_, &QToolButton::clicked, this, [this] { Step(btNext); });
  connect(previous_, &QToolButton::clicked, this, [this] { Step(btPrev); });
  SetOrientation(udVertical);
}

void TUpDown::SetAssociate(QLineEdit* edit) {
  if (associate_) associate_->removeEventFilter(this);
  associate_ = edit;
  if (!associate_) return;
  associate_->installEventFilter(this);
  PlaceNextToAssociate();
  ShowPosition();
}

void TUpDown::SetPosition(int16_t position) {
  position_ = ClampPosition(position, {min_, max_, increment_, wrap_});
  ShowPosition();
}

void TUpDown::SetOrientation(TUDOrientation orientation) {
  orientation_ = orientation;
  next_->setArrowType(orientation == udVertical ? Qt::UpArrow : Qt::RightArrow);
  previous_->setArrowType(orientation == udVertical ? Qt::DownArrow : Qt::LeftArrow);
  PlaceArrows();
}

void TUpDown::SetAlignButton(TUDAlignButton alignButton) {
  alignButton_ = alignButton;
  PlaceNextToAssociate();
}

void TUpDown::Step(TUDBtnType button) {
  const std::optional<int16_t> next =
      StepPosition(position_, button == btNext, {min_, max_, increment_, wrap_});
  if (!next) return;
  position_ = *next;
  ShowPosition();
  RunHandler([this, button] {
    if (OnClick) OnClick(this, button);
  });
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
  // The type first: the edit box sends events while it is being destroyed, when it is no
  // longer a QLineEdit to compare with.
  if (event->type() == QEvent::KeyPress && arrowKeys_ && watched == associate_.data()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? btNext : btPrev);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceArrows();
}

void TUpDown::PlaceArrows() {
  if (orientation_ == udVertical) {
    const int half = height() / 2;
    next_->setGeometry(0, 0, width(), half);
    previous_->setGeometry(0, half, width(), height() - half);
  } else {
    const int half = width() / 2;
    previous_->setGeometry(0, 0, half, height());
    next_->setGeometry(half, 0, width() - half, height());
  }
}

void TUpDown::PlaceNextToAssociate() {
  if (!associate_) return;
  const QRect box = associate_->geometry();
  const int left = alignButton_ == udRight ? box.right() + 1 : box.left() - width();
  setGeometry(left, box.top(), width(), box.height());
}

void TUpDown::ShowPosition() {
  if (associate_) associate_->setText(QString::number(position_));
}
