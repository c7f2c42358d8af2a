#pragma once

#include <memory>
#include <string>

#include "platform/widgets/peers/ControlPeer.h"

class TLabeledEdit;
class TWinControl;

// A one-line edit box, and its label: a text beside it in the same parent, which a screen
// reader takes as the box's name. Reports: Up and Down pressed in the box as
// TLabeledEdit::ArrowKey, whose answer says whether the key was taken.
class EditPeer : public ControlPeer {
 public:
  static std::unique_ptr<EditPeer> Make(TLabeledEdit& edit, TWinControl* parent);
  // What the box holds: the user types in it, so it is the toolkit's.
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  // The label's text, the room it takes in the box's font, and its place in the parent.
  virtual void SetLabelCaption(const std::string& caption) = 0;
  virtual AreaSize LabelExtent() const = 0;
  virtual void SetLabelBounds(const ControlBox& box) = 0;
};
