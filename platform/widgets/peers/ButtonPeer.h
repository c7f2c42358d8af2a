#pragma once

#include <memory>
#include <string>

#include "platform/widgets/peers/ControlPeer.h"

class TButton;
class TWinControl;

// A push button that is neither a default nor a cancel button. Reports: a press (a click,
// Space, or Enter while it has the focus, once a key press) as TButton::Click.
class ButtonPeer : public ControlPeer {
 public:
  static std::unique_ptr<ButtonPeer> Make(TButton& button, TWinControl* parent);
  virtual void SetCaption(const std::string& caption) = 0;
};
