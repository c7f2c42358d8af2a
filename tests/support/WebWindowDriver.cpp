// The window tests' driver for the page: keys and the pointer are the browser's own input, sent
// by the browser that runs the tests (tests/web/suite_in_a_page.js) at the page's request, so
// that the browser's defaults happen as for a person (a character typed into an input, Enter on
// a focused button, Escape in a modal dialog). The program is asyncified: while a request is
// out, its stack waits and the page handles the input; the events then waiting are handled
// before a call returns.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/web/WebPeers.h"
#include "platform/widgets/TApplication.h"
#include "tests/support/WindowDriver.h"

namespace {

// The browser's input at the page's request: "press" the keys ("Shift+Tab": a puppeteer key name
// after its modifiers), "type" a text, "click", "rightclick" or "move" the pointer to the page's
// point "x,y".
// A copy the program made is on the system's clipboard before the next key, as it is by the
// time a person presses one.
EM_ASYNC_JS(void, rb_drive, (const char* action, const char* argument), {
  await RB.clipboardWrite;
  await rbDrive(UTF8ToString(action), UTF8ToString(argument));
});

// The page's point "x,y" at (x, y) of an element.
EM_JS(char*, rb_page_point, (int id, int x, int y), {
  var place = RB.elements[id].getBoundingClientRect();
  var text = Math.round(place.left + x) + ',' + Math.round(place.top + y);
  return RB.newText(text);
});

EM_JS(char*, rb_title, (int id), {
  var text = RB.elements[id].title;
  return RB.newText(text);
});

// Where a table shows a cell across, from the left edge of the area inside its border; the
// area's right edge, where a vertical scroll bar begins; whether it scrolls across.
EM_JS(int, rb_cell_edge, (int id, int col, int row, int right), {
  var grid = RB.elements[id];
  var cell = grid.rbCells[row][col].getBoundingClientRect();
  var inside = grid.getBoundingClientRect().left + grid.clientLeft;
  return Math.round((right ? cell.right : cell.left) - inside);
});

EM_JS(int, rb_cell_area_right, (int id), { return RB.elements[id].clientWidth; });

EM_JS(int, rb_scrolls_across, (int id), {
  var grid = RB.elements[id];
  return grid.scrollWidth > grid.clientWidth ? 1 : 0;
});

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
  return RB.newText(text);
});

// A menu met from when it is up: its items, then the one wanted chosen by the arrows and
// Enter, or Escape. The visit ends with no items when the program says that no menu came.
EM_JS(void, rb_start_menu_visit, (const char* choose), {
  var wanted = UTF8ToString(choose);
  RB.menuVisit = new Promise(function(resolve) {
    var observer = new MutationObserver(function() {
      var menu = document.querySelector('.rb-menu');
      if (!menu) return;
      observer.disconnect();
      RB.endMenuVisit = null;
      resolve((async function() {
        var items = Array.from(menu.querySelectorAll('[role=menuitem]')).map(function(item) {
          return item.firstChild.textContent;
        });
        var steps = items.indexOf(wanted);
        for (var k = 0; k < steps; ++k) await rbDrive('press', 'ArrowDown');
        await rbDrive('press', steps < 0 ? 'Escape' : 'Enter');
        return items;
      })());
    });
    observer.observe(document.body, {childList : true, subtree : true});
    RB.endMenuVisit = function() {
      observer.disconnect();
      resolve([]);
    };
  });
});

// The items the visit found, a line each, malloc'd.
EM_ASYNC_JS(char*, rb_menu_visit, (), {
  if (RB.endMenuVisit) RB.endMenuVisit();
  var text = (await RB.menuVisit).join(String.fromCharCode(10));
  return RB.newText(text);
});

// The picture on the system's clipboard as 0xFFRRGGBB words into `pixels` (room for `room`),
// read back as another program reads it: its PNG decoded. Its width * 65536 + height, 0 for
// none.
EM_ASYNC_JS(int, rb_clipboard_picture, (uint32_t * pixels, int room), {
  try {
    await RB.clipboardWrite;
    var items = await navigator.clipboard.read();
    var item = items.find(function(i) { return i.types.indexOf('image/png') >= 0; });
    if (!item) return 0;
    var image = await createImageBitmap(await item.getType('image/png'));
    var canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    var context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    var data = context.getImageData(0, 0, image.width, image.height).data;
    if (image.width * image.height > room) return 0;
    for (var k = 0; k < image.width * image.height; ++k)
      HEAPU32[(pixels >> 2) + k] =
          0xFF000000 | (data[4 * k] << 16) | (data[4 * k + 1] << 8) | data[4 * k + 2];
    return image.width * 65536 + image.height;
  } catch (error) {
    return 0;
  }
});

// Files of the program's file system dropped on the form as a file manager drops them (a drop
// that the page's own input cannot make): 1 when the form took them.
EM_JS(int, rb_drop_files, (int id, const char* names), {
  var transfer = new DataTransfer();
  UTF8ToString(names).split(String.fromCharCode(10)).forEach(function(name) {
    transfer.items.add(new File([FS.readFile(name)], name.split('/').pop()));
  });
  var form = RB.elements[id];
  [ 'dragenter', 'dragover' ].forEach(function(kind) {
    form.dispatchEvent(
        new DragEvent(kind, {bubbles : true, cancelable : true, dataTransfer : transfer}));
  });
  var drop = new DragEvent('drop', {bubbles : true, cancelable : true, dataTransfer : transfer});
  form.dispatchEvent(drop);
  RB.queuedBeforeDrop = RB.queue.length;
  return drop.defaultPrevented ? 1 : 0;
});

// The page reads a dropped file in its own time: until then its event is not in the queue.
EM_ASYNC_JS(void, rb_wait_for_drop, (), {
  while (RB.queue.length <= RB.queuedBeforeDrop)
    await new Promise(function(resolve) { setTimeout(resolve, 0); });
});

std::string Taken(char* text) {
  std::string taken(text ? text : "");
  std::free(text);
  return taken;
}

void Drive(const char* action, const std::string& argument) {
  rb_drive(action, argument.c_str());
  Application->ProcessMessages();
}

std::string PagePoint(const TControl& control, int x, int y) {
  return Taken(rb_page_point(ElementOf(control), x, y));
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

void Click(TButton& button) {
  Drive("click", PagePoint(button, button.Width() / 2, button.Height() / 2));
}

void ClickArrow(TUpDown& upDown, TUDBtnType arrow) {
  rb_click_arrow(ElementOf(upDown), arrow == btNext ? 1 : 0);
  Application->ProcessMessages();
}

void ResizeClient(TForm& form, int width, int height) {
  form.SetBounds(form.Left(), form.Top(), width + TForm::kFrameWidth, height + TForm::kFrameHeight);
  Application->ProcessMessages();
}

std::string TooltipAt(TControl& control, int x, int y) {
  Drive("move", PagePoint(control, x, y));
  return Taken(rb_title(ElementOf(control)));
}

Span CellSpan(TStringGrid& grid, int col, int row) {
  const int id = ElementOf(grid);
  return {rb_cell_edge(id, col, row, 0), rb_cell_edge(id, col, row, 1)};
}

int CellAreaRight(TStringGrid& grid) {
  return rb_cell_area_right(ElementOf(grid));
}

bool ShowsHorizontalScrollBar(TStringGrid& grid) {
  return rb_scrolls_across(ElementOf(grid)) != 0;
}

std::vector<std::string> ContextMenu(MenuAsk ask, TControl& control, int x, int y,
                                     const std::string& choose) {
  rb_start_menu_visit(choose.c_str());
  switch (ask) {
    case MenuAsk::kRightClick:
      Drive("rightclick", PagePoint(control, x, y));
      break;
    case MenuAsk::kMenuKey:
      Drive("press", "ContextMenu");
      break;
    case MenuAsk::kShiftF10:
      Drive("press", "Shift+F10");
      break;
  }
  const std::string lines = Taken(rb_menu_visit());
  std::vector<std::string> items;
  for (size_t start = 0; start < lines.size();) {
    const size_t end = std::min(lines.find('\n', start), lines.size());
    items.push_back(lines.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

PixelBuffer ClipboardPicture() {
  constexpr int kRoom = 1024 * 1024;
  std::vector<uint32_t> words(kRoom);
  const int size = rb_clipboard_picture(words.data(), kRoom);
  PixelBuffer pixels;
  if (size == 0) return pixels;
  pixels = PixelBuffer(size / 65536, size % 65536);
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x) pixels.Set(x, y, words[y * pixels.Width() + x]);
  return pixels;
}

void DropFiles(TForm& form, const std::vector<std::string>& files) {
  std::string names;
  for (const std::string& file : files) names += (names.empty() ? "" : "\n") + file;
  if (rb_drop_files(ElementOf(form), names.c_str())) rb_wait_for_drop();
  Application->ProcessMessages();
}

BoxMet MeetBox(const std::function<void()>& show, Key closeWith) {
  rb_start_box_visit(KeysOf(closeWith));
  show();
  const std::string found = Taken(rb_box_visit());
  std::string fields[5];
  size_t at = 0;
  for (std::string& field : fields) {
    while (at < found.size() && found[at] != '\x1f') field += found[at++];
    ++at;
  }
  BoxMet met;
  met.shown = fields[0] == "1";
  met.title = fields[1];
  met.copied = fields[2];
  met.upAfterCopy = fields[3] == "1";
  met.closedByKey = fields[4] == "1";
  return met;
}

}  // namespace driver
