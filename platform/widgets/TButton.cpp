#include "TButton.h"

#include "TApplication.h"

TButton::TButton(QWidget* parent) : TControl<QPushButton>(parent) {
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    Application->RunHandler([this] {
      if (OnClick) OnClick(this);
    });
  });
}
