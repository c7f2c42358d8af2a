#pragma once

#include "platform/qt/QtPeers.h"

// The Qt widget of a control, for tests that drive it as a person would.
inline QtFormWidget* Q(TForm* form) {
  return &FormWidget(*form);
}
inline QtGridView* Q(TStringGrid* grid) {
  return &GridView(*grid);
}
inline QtButtonWidget* Q(TButton* button) {
  return &ButtonWidget(*button);
}
inline QtEditWidget* Q(TLabeledEdit* edit) {
  return &EditWidget(*edit);
}
inline QtUpDownWidget* Q(TUpDown* upDown) {
  return &UpDownWidget(*upDown);
}
inline QtImageWidget* Q(TImage* image) {
  return &ImageWidget(*image);
}
inline QWidget* Q(TControl* control) {
  return WidgetOf(*control);
}
