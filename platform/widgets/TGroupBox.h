#pragma once

#include <QGroupBox>
#include <string>

#include "platform/widgets/TControl.h"

// A frame around other controls, with a caption in its top edge (none when empty).
class TGroupBox : public TControl<QGroupBox> {
 public:
  explicit TGroupBox(QWidget* parent) : TControl<QGroupBox>(parent) { setFocusPolicy(Qt::NoFocus); }
  void SetCaption(const std::string& caption) { setTitle(QString::fromStdString(caption)); }
};
