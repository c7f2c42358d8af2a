/*
 * Backs the button, edit, up-down, group box, image and form controls with elements of the web
 * page, and shows popup menus there. Each peer makes its element under its parent's in its
 * constructor and attaches itself to the control; after that, calls go out to the page by the
 * element's id, and what the user does comes back through Event, as a kind with numbers whose
 * meaning depends on that kind. The form's peer also gets the window's keys first and passes on
 * those that are no short cut.
 */
#include <memory>
#include <optional>
#include <string>

#include "platform/web/WebPeers.h"
#include "platform/widgets/TButton.h"
#include "platform/widgets/TForm.h"
#include "platform/widgets/TGroupBox.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/TLabeledEdit.h"
#include "platform/widgets/TUpDown.h"
#include "platform/widgets/peers/ButtonPeer.h"
#include "platform/widgets/peers/EditPeer.h"
#include "platform/widgets/peers/FormPeer.h"
#include "platform/widgets/peers/GroupBoxPeer.h"
#include "platform/widgets/peers/ImagePeer.h"
#include "platform/widgets/peers/MenuPeer.h"
#include "platform/widgets/peers/UpDownPeer.h"

// Takes over a string allocated with malloc: it is copied and then freed, so the caller must not
// use the pointer again. Null gives an empty string.
std::string TakeText(char* text) {
  std::string taken(text ? text : "");
  std::free(text);
  return taken;
}

int ElementOf(const TControl& control) {
  // A cast to a reference has no null result, so the control's peer must be a WebElement.
  return dynamic_cast<const WebElement&>(control.Peer()).Id();
}

int ParentElement(TWinControl* parent) {
  // Zero stands for no parent element, as it does where the form makes its own.
  return parent ? ElementOf(*parent) : 0;
}

namespace {

class WebButtonPeer : public WebPeer<ButtonPeer> {
 public:
  WebButtonPeer(TButton& button, TWinControl* parent) : button_(button) {
    Attach(rb_make("button", ParentElement(parent), Self()), button);
  }
  void SetCaption(const std::string& caption) override { rb_set_text(Id(), caption.c_str()); }
  void Event(int kind, int, int, int, const std::string&) override {
    if (kind == kClicked) button_.Click();
  }

 private:
  TButton& button_;
};

class WebEditPeer : public WebPeer<EditPeer> {
 public:
  WebEditPeer(TLabeledEdit& edit, TWinControl* parent) : edit_(edit) {
    Attach(rb_make("edit", ParentElement(parent), Self()), edit);
  }
  std::string Text() const override { return TakeText(rb_text(Id())); }
  void SetText(const std::string& text) override {
    rb_set_text(Id(), text.c_str());
    // The page keeps the stepper's position and limits beside the text, so they are sent again
    // with each new text; an edit without a stepper has none to send.
    if (const TUpDown* stepper = edit_.Stepper())
      rb_set_spin(Id(), stepper->Position(), stepper->Min(), stepper->Max());
  }
  void SetReadOnly(bool readOnly) override { rb_set_read_only(Id(), readOnly); }
  // Only kept here: the page gets the caption along with the next measuring or placing of the
  // label.
  void SetLabelCaption(const std::string& caption) override { caption_ = caption; }
  AreaSize LabelExtent() const override {
    // Width and height come back packed in one int, the width in the upper 16 bits: 3276816 is 50
    // * 65536 + 16, a label 50 wide and 16 high. The last argument is 1 to measure and 0 to place.
    const int measured = rb_label(Id(), caption_.c_str(), 0, 0, 1);
    return {measured / 65536, measured % 65536};
  }
  void SetLabelBounds(const ControlBox& box) override {
    rb_label(Id(), caption_.c_str(), box.left, box.top, 0);
  }
  void Event(int kind, int a, int, int, const std::string&) override {
    if (kind == kArrowKey) edit_.ArrowKey(a != 0);
  }

 private:
  TLabeledEdit& edit_;
  std::string caption_;
};

// The arrows stand beside the box, as on Linux.
class WebUpDownPeer : public WebPeer<UpDownPeer> {
 public:
  WebUpDownPeer(TUpDown& upDown, TWinControl* parent) : upDown_(upDown) {
    Attach(rb_make("updown", ParentElement(parent), Self()), upDown);
  }
  void ShowOrientation(bool) override {}
  void ShowAssociate(const TLabeledEdit*) override {}
  void Event(int kind, int a, int, int, const std::string&) override {
    // A nonzero number means the arrow that steps to the next value.
    if (kind == kArrowClicked) upDown_.Step(a ? btNext : btPrev);
  }

 private:
  TUpDown& upDown_;
};

class WebGroupBoxPeer : public WebPeer<GroupBoxPeer> {
 public:
  WebGroupBoxPeer(TGroupBox& box, TWinControl* parent) {
    Attach(rb_make("group", ParentElement(parent), Self()), box);
  }
  void SetCaption(const std::string& caption) override { rb_set_text(Id(), caption.c_str()); }
};

// The canvas shows the bitmap's pixels at their place; the pointer's hint is its title.
class WebImagePeer : public WebPeer<ImagePeer> {
 public:
  WebImagePeer(TImage& image, TWinControl* parent) : image_(image) {
    Attach(rb_make("image", ParentElement(parent), Self()), image);
  }
  void Invalidate() override { Paint(); }
  void SetBounds(const ControlBox& box) override {
    WebPeer::SetBounds(box);
    // The bitmap's place is asked for only in Paint, so new bounds need a new painting to move it.
    Paint();
  }
  void Event(int kind, int a, int b, int, const std::string&) override {
    if (kind != kPointerAt) return;
    const std::string hint = image_.HintAt(a, b);
    // Sent only when the text under the pointer differs from the last one, and with null for the
    // description, which Paint sends.
    if (hint != hint_) rb_set_hint(Id(), hint.c_str(), nullptr);
    hint_ = hint;
  }

 private:
  void Paint() {
    const std::string description = image_.AccessibleName() + ": " + image_.Description();
    rb_set_hint(Id(), hint_.c_str(), description.c_str());
    // An empty picture has no bitmap to read pixels from, so the page gets a null pointer and zero
    // sizes.
    if (image_.Picture().Empty()) return rb_paint(Id(), nullptr, 0, 0, 0, 0);
    const PixelBuffer& pixels = image_.Picture().Bitmap().Pixels();
    const ControlBox place = image_.BitmapPlace();
    rb_paint(Id(), pixels.Row(0), pixels.Width(), pixels.Height(), place.left, place.top);
  }

  TImage& image_;
  std::string hint_;
};

// The form is the page's area of the window: its client area, the page's title its caption;
// files dropped on it arrive in the program's own file system.
class WebFormPeer : public WebPeer<FormPeer> {
 public:
  explicit WebFormPeer(TForm& form) : form_(form) { Attach(rb_make("form", 0, Self()), form); }
  void SetBounds(const ControlBox& box) override {
    // The box's left and top are not used, since the form starts at the page area's corner. The
    // size must be set before the controls are aligned, because ClientSize reads it back from the
    // page.
    rb_set_bounds(Id(), 0, 0, box.width, box.height);
    form_.AlignControls();
  }
  AreaSize ClientSize() const override { return {rb_bounds(Id(), 2), rb_bounds(Id(), 3)}; }
  void SetCaption(const std::string& caption) override { rb_set_text(Id(), caption.c_str()); }
  void MakeSizeable() override {}
  void SetColor(TColor) override {}
  void SetFont(const TFont&) override {}
  LayoutScale ScreenScale(const TFont&) const override { return {}; }
  ControlBox ScreenWorkArea() const override { return {0, 0, 4096, 4096}; }
  void AcceptDroppedFiles(bool accept) override { rb_accept_drops(Id(), accept); }
  void Event(int kind, int a, int b, int c, const std::string& text) override;
  void Show() override {
    // The controls get their places before the form appears. The focus comes last, as a browser
    // does not give it to an element that is not displayed; a form without tab stops leaves it
    // alone.
    form_.AlignControls();
    rb_show_form(Id());
    const std::vector<TControl*> stops = form_.TabStops();
    if (!stops.empty()) stops.front()->SetFocus();
  }

 private:
  TForm& form_;
};

// The menus' short cuts go first, from wherever in the window; any other key goes on to the
// element it was pressed in (only the table takes such keys).
void WebFormPeer::Event(int kind, int a, int b, int c, const std::string& text) {
  // Each event carries one path, so the form gets a list of one file.
  if (kind == kFilesDropped) return form_.DropFiles({text});
  if (kind != kShortCutKey) return;
  // The bits of `b` are the modifiers held: 3 is Ctrl with Shift.
  constexpr int kCtrl = 1, kShift = 2, kAlt = 4;
  // The short cut is tried first even when `c` is 0, which means that no element is there to take
  // the key. A key that ran a short cut goes no further.
  if (form_.IsShortCut(ShortCutOf(a, b & kCtrl, b & kShift, b & kAlt)) || c == 0) return;
  // `c` is the address of the element's WebElement, passed through the page as a number.
  reinterpret_cast<WebElement*>(static_cast<intptr_t>(c))->Event(kTableKey, a, b, 0, "");
}

}  // namespace

std::unique_ptr<ButtonPeer> ButtonPeer::Make(TButton& button, TWinControl* parent) {
  return std::make_unique<WebButtonPeer>(button, parent);
}

std::unique_ptr<EditPeer> EditPeer::Make(TLabeledEdit& edit, TWinControl* parent) {
  return std::make_unique<WebEditPeer>(edit, parent);
}

std::unique_ptr<UpDownPeer> UpDownPeer::Make(TUpDown& upDown, TWinControl* parent) {
  return std::make_unique<WebUpDownPeer>(upDown, parent);
}

std::unique_ptr<GroupBoxPeer> GroupBoxPeer::Make(TGroupBox& box, TWinControl* parent) {
  return std::make_unique<WebGroupBoxPeer>(box, parent);
}

std::unique_ptr<ImagePeer> ImagePeer::Make(TImage& image, TWinControl* parent) {
  return std::make_unique<WebImagePeer>(image, parent);
}

std::unique_ptr<FormPeer> FormPeer::Make(TForm& form) {
  return std::make_unique<WebFormPeer>(form);
}

int ChooseFromPopupMenu(const std::vector<MenuLine>& lines, TControl& control, int x, int y) {
  // Gives the same answer as a menu closed without a choice, and keeps pop_back below from meeting
  // an empty string.
  if (lines.empty()) return -1;
  std::string text;
  // The page gets one string, with a tab between caption and short cut and a newline between
  // items: "Copy" with "Ctrl+C" and then "Clear" with none become "Copy\tCtrl+C\nClear\t". The
  // last newline is taken off, as it would start one more item.
  for (const MenuLine& line : lines) text += line.caption + "\t" + line.shortCut + "\n";
  text.pop_back();
  rb_open_menu(ElementOf(control), x, y, text.c_str());
  // The choice reads -2 for as long as the menu is open; any other value ends the wait and is the
  // result. The lambda captures nothing, so that it converts to the plain function pointer
  // WaitWhileOpen takes.
  WaitWhileOpen([] { return rb_menu_choice() == -2 ? 1 : 0; });
  return rb_menu_choice();
}
