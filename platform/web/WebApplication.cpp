#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/web/WebPeers.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/peers/ApplicationPeer.h"

namespace {

// The page's events that are waiting, each to its element's peer.
void DispatchWaitingEvents() {
  int32_t event[6] = {};
  while (rb_take_event(event)) {
    const std::string text = TakeText(reinterpret_cast<char*>(static_cast<intptr_t>(event[5])));
    reinterpret_cast<WebElement*>(static_cast<intptr_t>(event[0]))
        ->Event(event[1], event[2], event[3], event[4], text);
  }
}

}  // namespace

// A box waits on the program's one stack, the page live (the build is asyncified), until it
// is closed.
void WaitWhileABoxIsOpen() {
  rb_set_waiting(1);
  while (rb_box_open()) emscripten_sleep(20);
  rb_set_waiting(0);
}

void ScreenMessageBoxes::ShowError(const std::string& caption, const std::string& text) {
  rb_open_box(1, caption.c_str(), text.c_str());
  WaitWhileABoxIsOpen();
}

void ScreenMessageBoxes::ShowMessage(const std::string& caption, const std::string& text) {
  rb_open_box(0, caption.c_str(), text.c_str());
  WaitWhileABoxIsOpen();
}

// A page saves no file by a dialog yet.
std::optional<std::string> ScreenMessageBoxes::AskSaveFileName(const SaveFileQuestion&) {
  return std::nullopt;
}

// The page's own clipboard, written to the system's too where the browser lets it.
std::string ClipboardText() {
  return TakeText(rb_clipboard());
}

void SetClipboardText(const std::string& text) {
  rb_set_clipboard(text.c_str());
}

void SetClipboardPicture(const PixelBuffer&) {}

namespace {

class WebApplicationPeer : public ApplicationPeer {
 public:
  std::string ProgramPath() const override { return "redblue"; }
  void SetTitle(const std::string&) override {}
  // The page lives on, and the program with it: its one stack waits for the page's events and
  // handles them (the only stack that ever waits, as Asyncify needs).
  int Run() override {
    for (;;) {
      rb_wait_event();
      DispatchWaitingEvents();
    }
  }
  void ProcessMessages() override { DispatchWaitingEvents(); }
};

}  // namespace

std::unique_ptr<ApplicationPeer> ApplicationPeer::Make(int&, char**) {
  return std::make_unique<WebApplicationPeer>();
}
