#pragma once

#include <string>

#include "platform/widgets/TControl.h"

class GroupBoxPeer;

// A frame around other controls, with a caption in its top edge (none when empty). It takes no
// focus itself.
class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TWinControl* parent);
  void SetCaption(const std::string& caption);

 private:
  // Made last, once the state it may ask for is.
  GroupBoxPeer& peer_;
};
