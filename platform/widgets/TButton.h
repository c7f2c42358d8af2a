#pragma once

#include <string>

#include "platform/widgets/TControl.h"

class ButtonPeer;

// A push button. It is neither the default nor the cancel button of its form: Enter and Esc
// elsewhere do not press it. When it has the focus, Space and Enter press it, as they do a
// focused push button on the desktop, once a key press (holding Enter does not repeat it).
class TButton : public TControl {
 public:
  explicit TButton(TWinControl* parent);
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }

  TNotifyEvent OnClick;
  // What a press does: OnClick, run through the application object.
  void Click();

 private:
  std::string caption_;
  // Made last, once the state it may ask for is.
  ButtonPeer& peer_;
};
