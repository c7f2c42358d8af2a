#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/web/WebPeers.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/peers/ApplicationPeer.h"

// Every event of the page comes in here, to the element's peer.
extern "C" EMSCRIPTEN_KEEPALIVE void redblue_event(intptr_t peer, int kind, int a, int b, int c,
                                                   const char* text) {
  reinterpret_cast<WebElement*>(peer)->Event(kind, a, b, c, text ? text : "");
}

// The program's loop is the page's: waiting gives the page its turn (the build is
// asyncified), and a box waits so until it is closed.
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
  // The page lives on: the program's objects stay while the page handles its events.
  int Run() override {
    for (;;) emscripten_sleep(1000);
  }
  void ProcessMessages() override { emscripten_sleep(0); }
};

}  // namespace

std::unique_ptr<ApplicationPeer> ApplicationPeer::Make(int&, char**) {
  return std::make_unique<WebApplicationPeer>();
}
