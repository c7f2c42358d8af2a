#include <emscripten.h>
#include <sys/stat.h>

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
    auto* element = reinterpret_cast<WebElement*>(static_cast<intptr_t>(event[0]));
    if (event[1] == kContextMenuAsked) {
      // The menu of the nearest control out from this one that has one (TControl's rule).
      const std::optional<ControlPoint> at =
          event[4] ? std::optional(ControlPoint{event[2], event[3]}) : std::nullopt;
      element->Control().DoContextPopup(at);
    } else {
      element->Event(event[1], event[2], event[3], event[4], text);
    }
    rb_offer_downloads();
  }
}

}  // namespace

// A box or a menu waits on the program's one stack, the page live (the build is asyncified),
// until it is closed.
void WaitWhileOpen(int (*open)()) {
  while (open()) emscripten_sleep(20);
}

void ScreenMessageBoxes::ShowError(const std::string& caption, const std::string& text) {
  rb_open_box(1, caption.c_str(), text.c_str());
  WaitWhileOpen(rb_box_open);
}

void ScreenMessageBoxes::ShowMessage(const std::string& caption, const std::string& text) {
  rb_open_box(0, caption.c_str(), text.c_str());
  WaitWhileOpen(rb_box_open);
}

// A page cannot ask where to save: the file is written into /downloads, which the page then
// hands to the browser as a download, under the dialog's first name.
std::optional<std::string> ScreenMessageBoxes::AskSaveFileName(const SaveFileQuestion& question) {
  // The dialog starts with the name chosen last time, which is a path of /downloads then.
  std::string name = question.fileName.substr(question.fileName.rfind('/') + 1);
  if (name.empty()) name = "redblue";
  if (!question.kinds.empty() && name.find('.') == std::string::npos)
    name += "." + question.kinds.front().extension;
  mkdir("/downloads", 0700);
  return "/downloads/" + name;
}

// The page's own clipboard, written to the system's too where the browser lets it.
std::string ClipboardText() {
  return TakeText(rb_clipboard());
}

void SetClipboardText(const std::string& text) {
  rb_set_clipboard(text.c_str());
}

void SetClipboardPicture(const PixelBuffer& pixels) {
  if (!pixels.Empty()) rb_set_clipboard_picture(pixels.Row(0), pixels.Width(), pixels.Height());
}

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
