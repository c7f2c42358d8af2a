#pragma once

#include <QVariant>
#include <QWidget>

#include "platform/core/FormLayout.h"

// Where a widget keeps its alignment and tab order, so that the form can read them.
inline constexpr const char* kAlignProperty = "redblueAlign";
inline constexpr const char* kTabOrderProperty = "redblueTabOrder";

// What every control of ours has over its Qt widget: place and size in the parent, the edge it
// is aligned to, and its place in the tab order.
template <class QtWidget>
class TControl : public QtWidget {
 public:
  explicit TControl(QWidget* parent) : QtWidget(parent) {}

  void SetBounds(int left, int top, int width, int height) {
    this->setGeometry(left, top, width, height);
  }
  int Left() const { return this->x(); }
  int Top() const { return this->y(); }
  int Width() const { return this->width(); }
  int Height() const { return this->height(); }

  TAlign Align() const { return static_cast<TAlign>(this->property(kAlignProperty).toInt()); }
  void SetAlign(TAlign align) { this->setProperty(kAlignProperty, static_cast<int>(align)); }

  // The form chains its tab stops by these numbers, within each parent.
  int TabOrder() const { return this->property(kTabOrderProperty).toInt(); }
  void SetTabOrder(int order) { this->setProperty(kTabOrderProperty, order); }
  bool TabStop() const { return (this->focusPolicy() & Qt::TabFocus) != 0; }
  void SetTabStop(bool stop) {
    const int policy = this->focusPolicy();
    this->setFocusPolicy(
        static_cast<Qt::FocusPolicy>(stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
  }
};

// A new control on `parent`, which owns it from then on (as Qt parents own their children).
template <class Control>
Control* MakeControl(QWidget* parent) {
  return new Control(parent);
}
