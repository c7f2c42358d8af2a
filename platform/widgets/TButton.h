#pragma once

#include <QPushButton>
#include <string>

#include "platform/widgets/TControl.h"
#include "platform/widgets/TObject.h"

// A push button. It is neither the default nor the cancel button of its form: Enter and Esc
// elsewhere do not press it. When it has the focus, Space and Enter press it, as they do a
// focused push button on the desktop.
class TButton : public TControl<QPushButton> {
 public:
  explicit TButton(QWidget* parent);
  void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
  std::string Caption() const { return text().toStdString(); }

  TNotifyEvent OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
