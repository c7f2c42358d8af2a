#pragma once

#include "platform/core/controls/FormLayout.h"

struct AreaSize {
  int width = 0, height = 0;
};

// What a toolkit gives every control, through the peer of the control's kind (one interface
// each, beside this one; every backend implements them all). The peer makes the toolkit's
// widget when it is made, destroys it with itself, and reports the widget's events by calling
// the control's public members, as each interface says. A control keeps its own state: a peer
// holds only what the toolkit needs to show it.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  // The widget's place and size in its parent, in the parent's client coordinates.
  virtual void SetBounds(const ControlBox& box) = 0;
  virtual ControlBox Bounds() const = 0;
  // The keyboard focus to the widget.
  virtual void SetFocus() = 0;
  // Whether Tab stops at the widget; a widget that never takes the focus stays so.
  virtual void SetTabStop(bool stop) = 0;

 protected:
  ControlPeer() = default;
};
