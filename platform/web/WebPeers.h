#pragma once

// The page's elements behind the controls (dom.js): what the web backend builds the controls
// of. Nothing outside platform/web includes this.
#include <cstdint>
#include <string>

#include "platform/widgets/TControl.h"

extern "C" {
int rb_make(const char* kind, int parent, intptr_t peer);
int rb_make_grid(int parent, intptr_t peer);
void rb_destroy(int id);
void rb_set_bounds(int id, int left, int top, int width, int height);
int rb_bounds(int id, int which);
void rb_focus(int id);
void rb_set_tab_stop(int id, int stop);
void rb_set_text(int id, const char* text);
char* rb_text(int id);
void rb_set_read_only(int id, int readOnly);
void rb_set_spin(int id, int value, int min, int max);
int rb_label(int id, const char* caption, int left, int top, int measureOnly);
void rb_show_form(int id);
void rb_accept_drops(int id, int accept);
void rb_paint(int id, const uint32_t* pixels, int width, int height, int left, int top);
void rb_set_hint(int id, const char* hint, const char* description);
void rb_wait_event();
int rb_take_event(int32_t* event);
void rb_open_box(int error, const char* caption, const char* text);
int rb_box_open();
void rb_open_menu(int id, int x, int y, const char* lines);
int rb_menu_choice();
void rb_offer_downloads();
void rb_set_clipboard_picture(const uint32_t* pixels, int width, int height);
char* rb_clipboard();
void rb_set_clipboard(const char* text);
void rb_grid_layout(int id, int cols, int rows, int fixedCols, int fixedRows, int colWidth,
                    int rowHeight);
void rb_grid_cell(int id, int col, int row, const char* text);
void rb_grid_col_width(int id, int col, int width);
int rb_grid_client_width(int id);
int rb_grid_widest_label(int id);
void rb_grid_show(int id, int col, int row, int left, int top, int right, int bottom);
void rb_grid_edit(int id, int col, int row, const char* text, int typed);
int rb_grid_editing(int id);
char* rb_grid_end_edit(int id);
}

// A text the page made for the program, taken and freed.
std::string TakeText(char* text);

// The events of an element, as dom.js sends them.
enum WebEvent {
  kClicked = 1,
  kArrowKey = 2,
  kArrowClicked = 3,
  kPointerAt = 4,
  kTableKey = 10,
  kEditorKey = 11,
  kEditorPaste = 12,
  kEditorLeft = 13,
  kCellPressed = 14,
  kCellDoubleClicked = 15,
  kFilesDropped = 20,
  kContextMenuAsked = 21,  // at (a, b), or from the keyboard where c is 0
  kShortCutKey = 22,       // a key, its modifiers, and the peer of the element it was pressed in
};

// A control's element, removed from the page with its peer; events find it by its number.
class WebElement {
 public:
  virtual ~WebElement() { rb_destroy(id_); }
  WebElement(const WebElement&) = delete;
  WebElement& operator=(const WebElement&) = delete;
  int Id() const { return id_; }
  TControl& Control() const { return *control_; }
  virtual void Event(int kind, int a, int b, int c, const std::string& text) = 0;

 protected:
  WebElement() = default;
  void Attach(int id, TControl& control) {
    id_ = id;
    control_ = &control;
  }
  intptr_t Self() { return reinterpret_cast<intptr_t>(this); }

 private:
  int id_ = 0;
  TControl* control_ = nullptr;
};

// The element that children of `parent` are made in (0: the page's own).
int ParentElement(TWinControl* parent);
// The number of a control's element in the page (dom.js's RB.elements).
int ElementOf(const TControl& control);

// What every peer does the same way for its element.
template <class Interface>
class WebPeer : public Interface, public WebElement {
 public:
  void SetBounds(const ControlBox& box) override {
    rb_set_bounds(Id(), box.left, box.top, box.width, box.height);
  }
  ControlBox Bounds() const override {
    return {rb_bounds(Id(), 0), rb_bounds(Id(), 1), rb_bounds(Id(), 2), rb_bounds(Id(), 3)};
  }
  void SetFocus() override { rb_focus(Id()); }
  void SetTabStop(bool stop) override { rb_set_tab_stop(Id(), stop); }
  void Event(int, int, int, int, const std::string&) override {}
};

// Waits, the page live, while `open` says a box or a menu is; the page's other events wait in
// their queue for the program's loop.
void WaitWhileOpen(int (*open)());
