#include "platform/qt/QtAccessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "platform/qt/MessageDialog.h"
#include "platform/qt/QtPeers.h"

namespace {

// The edit box that an up-down control steps, as a standard spin box is told: its label's name,
// its number as value, the up-down's range. It may be asked for before the up-down takes it.
class SpinButtonInterface : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinButtonInterface(QtEditWidget* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText), edit_(edit->Edit()) {}

  QAccessible::Role role() const override {
    return edit_.Stepper() ? QAccessible::SpinBox : QAccessible::EditableText;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && edit_.Stepper())
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Value) return QString::fromStdString(edit_.Text());
    return QAccessibleWidget::text(text);
  }
  QVariant currentValue() const override { return Stepped(&TUpDown::Position); }
  // The number changes by the arrows and keys only, each step running its handler.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return Stepped(&TUpDown::Max); }
  QVariant minimumValue() const override { return Stepped(&TUpDown::Min); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  QVariant Stepped(int16_t (TUpDown::*value)() const) const {
    const TUpDown* stepper = edit_.Stepper();
    return stepper ? QVariant(int{(stepper->*value)()}) : QVariant();
  }
  const TLabeledEdit& edit_;
};

// The plane: a picture with a name, and a description of what it shows.
class PictureInterface : public QAccessibleWidget {
 public:
  PictureInterface(QtImageWidget* widget, TImage& image)
      : QAccessibleWidget(widget, QAccessible::Graphic), image_(image) {}
  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Name) return QString::fromStdString(image_.AccessibleName());
    if (text == QAccessible::Description) return QString::fromStdString(image_.Description());
    return QAccessibleWidget::text(text);
  }

 private:
  TImage& image_;
};

// A box: an alert named by its caption, its message as value and description, as a standard
// message box is told.
class AlertInterface : public QAccessibleWidget {
 public:
  explicit AlertInterface(MessageDialog* box)
      : QAccessibleWidget(box, QAccessible::AlertMessage), box_(box) {}
  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Name) return box_->windowTitle();
    if (text == QAccessible::Value || text == QAccessible::Description) return box_->ShownText();
    return QAccessibleWidget::text(text);
  }

 private:
  MessageDialog* box_;
};

QAccessibleInterface* ProgramInterface(const QString&, QObject* object) {
  if (auto* edit = dynamic_cast<QtEditWidget*>(object)) return new SpinButtonInterface(edit);
  if (auto* picture = dynamic_cast<QtImageWidget*>(object))
    return new PictureInterface(picture, picture->Image());
  if (auto* box = dynamic_cast<MessageDialog*>(object)) return new AlertInterface(box);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(ProgramInterface);
}

void TellValueChanged(QWidget* spinButton, int value) {
  QAccessibleValueChangeEvent event(spinButton, value);
  QAccessible::updateAccessibility(&event);
}

void TellDescriptionChanged(QWidget* picture) {
  QAccessibleEvent event(picture, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}
