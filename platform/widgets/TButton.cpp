#include "platform/widgets/TButton.h"

#include <QKeyEvent>

#include "platform/widgets/RunHandler.h"

TButton::TButton(QWidget* parent) : TControl<QPushButton>(parent) {
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    RunHandler([this] {
      if (OnClick) OnClick(this);
    });
  });
}

void TButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (enter && plain) {
    // One press per key press, as with Space: holding Enter down does not solve again and again.
    if (!event->isAutoRepeat()) click();
    return;
  }
  TControl<QPushButton>::keyPressEvent(event);
}
