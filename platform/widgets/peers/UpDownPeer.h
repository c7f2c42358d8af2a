#pragma once

#include <memory>

#include "platform/widgets/peers/ControlPeer.h"

class TLabeledEdit;
class TUpDown;
class TWinControl;

// Two arrows that take no focus. Reports: each press of an arrow, and each repeat while it is
// held, as TUpDown::Step; the widget keeps no position of its own.
class UpDownPeer : public ControlPeer {
 public:
  static std::unique_ptr<UpDownPeer> Make(TUpDown& upDown, TWinControl* parent);
  // Up and down arrows, or right and left ones.
  virtual void ShowOrientation(bool vertical) = 0;
  // The edit box the arrows are fastened to (or none), where the toolkit draws the two as one.
  virtual void ShowAssociate(const TLabeledEdit* edit) = 0;
};
