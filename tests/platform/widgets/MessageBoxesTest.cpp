#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/MessageBoxes.h"
#include "tests/support/WindowDriver.h"

namespace {

using driver::Key;

struct BoxCase {
  const char* name;
  bool error;
  Key closeWith;
};

// Both boxes, as the screen shows them: titled with the caption, copied whole with Ctrl+C
// (which leaves them up), and closed by Enter on their OK button, the keypad's Enter or Escape.
TEST(ScreenBoxes, CopyWithCtrlCAndCloseWithEnterOrEscape) {
  const BoxCase cases[] = {
      {"the message box, Enter", false, Key::kReturn},
      {"the message box, Escape", false, Key::kEscape},
      {"the message box, the keypad's Enter", false, Key::kKeypadEnter},
      {"the error box, Enter", true, Key::kReturn},
      {"the error box, Escape", true, Key::kEscape},
  };
  for (const BoxCase& c : cases) {
    ScreenMessageBoxes boxes;
    const std::string text = c.error ? "Cannot open file 1.bmp." : "1-3;2-1;3-2;";
    const driver::BoxMet met = driver::MeetBox(
        [&] {
          if (c.error) {
            boxes.ShowError("Redblue", text);
          } else {
            boxes.ShowMessage("Redblue", text);
          }
        },
        c.closeWith);
    ASSERT_TRUE(met.shown) << c.name;
    EXPECT_EQ(met.title, "Redblue") << c.name;
    EXPECT_EQ(met.copied, "Redblue\n" + text + "\n") << c.name;
    EXPECT_TRUE(met.upAfterCopy) << c.name;
    EXPECT_TRUE(met.closedByKey) << c.name;
  }
}

}  // namespace
