#pragma once

#include <memory>
#include <string>

#include "platform/widgets/peers/ControlPeer.h"

class TGroupBox;
class TWinControl;

// A frame that holds other controls' widgets, with a caption in its top edge; no focus.
class GroupBoxPeer : public ControlPeer {
 public:
  static std::unique_ptr<GroupBoxPeer> Make(TGroupBox& box, TWinControl* parent);
  virtual void SetCaption(const std::string& caption) = 0;
};
