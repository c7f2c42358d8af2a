#pragma once

#include <memory>
#include <string>

#include "platform/core/controls/ScreenScale.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TColor.h"
#include "platform/widgets/peers/ControlPeer.h"

class TForm;

// A top-level window, whose client area holds the controls' widgets. For it, SetBounds places
// the window at (left, top) on the screen with a client area of width x height, and Bounds
// gives the window's place and its whole size, frame included where the toolkit knows it.
// Reports: every key pressed anywhere in the window goes first to TForm::IsShortCut, and is
// taken when it answers true; a resize of the client area runs TForm::AlignControls; files
// dropped on it go to TForm::DropFiles; a context menu asked for on it or on a control without
// a menu of its own goes to TControl::DoContextPopup.
class FormPeer : public ControlPeer {
 public:
  static std::unique_ptr<FormPeer> Make(TForm& form);
  virtual AreaSize ClientSize() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // A frame that the user can resize, with the title bar's usual buttons.
  virtual void MakeSizeable() = 0;
  // The client area's colour; a system colour leaves the desktop's own.
  virtual void SetColor(TColor color) = 0;
  // The font of the window and of every widget in it.
  virtual void SetFont(const TFont& font) = 0;
  // How this screen measures `font` against the screen the form was designed on, and the part
  // of the screen that windows may take.
  virtual LayoutScale ScreenScale(const TFont& font) const = 0;
  virtual ControlBox ScreenWorkArea() const = 0;
  virtual void AcceptDroppedFiles(bool accept) = 0;
  // Shows the window, active, laid out (TForm::AlignControls), with Tab going through
  // TForm::TabStops and the focus on the first of them unless one of its widgets has it.
  virtual void Show() = 0;
};
