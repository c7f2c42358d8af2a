#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/controls/ScreenScale.h"
#include "platform/core/controls/ShortCut.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TColor.h"
#include "platform/widgets/TControl.h"

class FormPeer;

enum TFormBorderStyle { bsSizeable };

// Files dropped on a window, as UTF-8 paths.
using TDropFilesEvent = std::function<void(TObject* sender, const std::vector<std::string>& files)>;

// A top-level window. Its place and size are those of the whole window as designed, with a
// frame of kFrameWidth x kFrameHeight around the client area; children with an alignment
// share the client area (alRight ones at the right edge, full height; alClient the rest).
class TForm : public TWinControl {
 public:
  static constexpr int kFrameWidth = 8, kFrameHeight = 27;

  TForm();
  ~TForm() override;

  // The whole window's place and size.
  void SetBounds(int left, int top, int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  void SetBorderStyle(TFormBorderStyle style);
  // The client area's colour; a system colour keeps the desktop's.
  void SetColor(TColor color);
  // The font of the form and of every control on it.
  void SetFont(const TFont& font);
  const TFont& Font() const { return font_; }

  TNotifyEvent OnCreate;
  // Once the form description is loaded: fits the form to the screen, then runs OnCreate, whose
  // failure goes to the application.
  void DoCreate();
  // The designed layout made this screen's: the font, every place and size and the label
  // spacing scaled in proportion where the font measures otherwise than where it was designed;
  // then the window moved, and made smaller if need be, to lie wholly on the work area.
  void FitToScreen();

  // Shows the window, active, with the focus on its first tab stop (unless a control of it has
  // it already).
  void Show();

  // Lays the aligned children out again in the client area; done on every resize.
  void AlignControls();
  // The controls that Tab visits, in order.
  std::vector<TControl*> TabStops() const;

  // Runs the item of the form's or its controls' popup menus that has this short cut; false
  // when none has it. The backends ask it of every key pressed in the window, first.
  bool IsShortCut(TShortCut key);

  // Files dropped on the window from a file manager; the window takes dropped files once it
  // has a handler.
  void SetOnDropFiles(TDropFilesEvent handler);
  // What a drop does: OnDropFiles, run through the application object.
  void DropFiles(const std::vector<std::string>& files);

  // A part of the form that is no control (a menu, a dialog), owned by the form.
  template <class Component>
  Component* MakeComponent() {
    auto component = std::make_unique<Component>();
    Component* made = component.get();
    components_.push_back(std::move(component));
    return made;
  }

 private:
  std::string caption_;
  TFont font_;
  TDropFilesEvent onDropFiles_;
  std::vector<std::unique_ptr<TObject>> components_;
  // Made last, once the state it may ask for is.
  FormPeer& peer_;
};
