// The window tests' driver for the page: keys and clicks are the browser's own input, sent by
// the browser that runs the tests (tests/web/suite_in_a_page.js) at the page's request, so that
// the browser's defaults happen as for a person (a character typed into an input, Enter on a
// focused button, Escape in a modal dialog). The program is asyncified: while a request is out,
// its stack waits and the page handles the input; the events then waiting are handled before a
// call returns.
#include <emscripten.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/web/WebPeers.h"
#include "platform/widgets/TApplication.h"
#include "tests/support/WindowDriver.h"

namespace {

// The browser's input at the page's request: the keys `keys` ("Shift+Tab", a puppeteer key
// name after its modifiers) pressed and let go, or `text` typed.
EM_ASYNC_JS(void, rb_drive, (const char* action, const char* argument),
            { await rbDrive(UTF8ToString(action), UTF8ToString(argument)); });

EM_JS(int, rb_has_focus, (int id), {
  var element = RB.elements[id];
  return element && element.contains(document.activeElement) ? 1 : 0;
});

EM_JS(int, rb_page_has_focus, (), { return document.hasFocus() ? 1 : 0; });

// An arrow's press and release with nothing between, as the other toolkits' drivers send them:
// a press held past the repeat delay would step again, and a busy machine must not make it so.
EM_JS(void, rb_click_arrow, (int id, int up), {
  var arrow = RB.elements[id].children[up ? 0 : 1];
  arrow.dispatchEvent(new MouseEvent('mousedown', {bubbles : true, cancelable : true}));
  arrow.dispatchEvent(new MouseEvent('mouseup', {bubbles : true, cancelable : true}));
});

// A box met as a person meets it, from when it is up: its title, Ctrl+C, then the key that is to
// close it, and closed otherwise if it stayed up. The visit starts before the box is shown and
// goes on while the program waits for the box to close.
EM_JS(void, rb_start_box_visit, (const char* closeWith), {
  var keys = UTF8ToString(closeWith);
  RB.boxVisit = (async function() {
    await null;  // the program has opened its box and waits for it
    var box = document.querySelector('dialog[open]');
    if (!box) return [ 0, "", "", 0, 0 ];
    var title = box.getAttribute('aria-label');
    RB.clipboard = "";
    await rbDrive('press', 'Control+KeyC');
    var copied = RB.clipboard, up = box.open;
    await rbDrive('press', keys);
    var closed = !box.open;
    if (box.open) box.close();
    return [ 1, title, copied, up ? 1 : 0, closed ? 1 : 0 ];
  })();
});

// What the visit found, its fields apart by the unit separator (U+001F), malloc'd.
EM_ASYNC_JS(char*, rb_box_visit, (), {
  var text = (await RB.boxVisit).join(String.fromCharCode(31));
  var units = lengthBytesUTF8(text) + 1;
  var buffer = _malloc(units);
  stringToUTF8(text, buffer, units);
  return buffer;
});

void Drive(const char* action, const std::string& argument) {
  rb_drive(action, argument.c_str());
  Application->ProcessMessages();
}

const char* KeysOf(driver::Key key) {
  switch (key) {
    case driver::Key::kTab:
      return "Tab";
    case driver::Key::kShiftTab:
      return "Shift+Tab";
    case driver::Key::kUp:
      return "ArrowUp";
    case driver::Key::kDown:
      return "ArrowDown";
    case driver::Key::kLeft:
      return "ArrowLeft";
    case driver::Key::kRight:
      return "ArrowRight";
    case driver::Key::kReturn:
      return "Enter";
    case driver::Key::kShiftReturn:
      return "Shift+Enter";
    case driver::Key::kKeypadEnter:
      return "NumpadEnter";
    case driver::Key::kEscape:
      return "Escape";
    case driver::Key::kDelete:
      return "Delete";
    case driver::Key::kBackspace:
      return "Backspace";
    case driver::Key::kF2:
      return "F2";
    case driver::Key::kCtrlInsert:
      return "Control+Insert";
    case driver::Key::kShiftInsert:
      return "Shift+Insert";
  }
  return "";
}

}  // namespace

namespace driver {

bool Show(TForm& form) {
  form.Show();
  Application->ProcessMessages();
  return rb_page_has_focus() != 0;
}

bool HasFocus(const TControl& control) {
  return rb_has_focus(ElementOf(control)) != 0;
}

void Focus(TControl& control) {
  rb_focus(ElementOf(control));
  Application->ProcessMessages();
}

void Press(Key key) {
  Drive("press", KeysOf(key));
}

void PressCtrl(char letter) {
  Drive("press", std::string("Control+Key") + letter);
}

void PressCtrlShift(char letter) {
  Drive("press", std::string("Control+Shift+Key") + letter);
}

void Type(const std::string& text) {
  for (const char c : text) Drive("type", std::string(1, c));
}

void ClickArrow(TUpDown& upDown, TUDBtnType arrow) {
  rb_click_arrow(ElementOf(upDown), arrow == btNext ? 1 : 0);
  Application->ProcessMessages();
}

BoxMet MeetBox(const std::function<void()>& show, Key closeWith) {
  rb_start_box_visit(KeysOf(closeWith));
  show();
  char* found = rb_box_visit();
  std::string fields[5];
  const char* at = found;
  for (std::string& field : fields) {
    while (*at && *at != '\x1f') field += *at++;
    if (*at) ++at;
  }
  std::free(found);
  BoxMet met;
  met.shown = fields[0] == "1";
  met.title = fields[1];
  met.copied = fields[2];
  met.upAfterCopy = fields[3] == "1";
  met.closedByKey = fields[4] == "1";
  return met;
}

}  // namespace driver
