// Runs widget tests with the application object in place and its boxes recorded.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/gui/HeadlessGui.h"
#include "platform/widgets/TApplication.h"
#include "tests/support/RecordingBoxes.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A page has no exit status: the browser that runs the tests is told it.
EM_JS(void, rb_tests_done, (int status), {
  if (typeof rbTestsDone == 'function') rbTestsDone(status);
});
#endif

namespace {
RecordingBoxes* recorded = nullptr;
}

RecordingBoxes& Boxes() {
  return *recorded;
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Headless unless told otherwise, so that listing the tests needs no display either.
  PreferOffscreenPlatform();
  TApplication application(argc, argv);
  auto boxes = std::make_unique<RecordingBoxes>();
  recorded = boxes.get();
  application.SetMessageBoxes(std::move(boxes));
  const int status = RUN_ALL_TESTS();
#ifdef __EMSCRIPTEN__
  std::fflush(stdout);
  rb_tests_done(status);
#endif
  return status;
}
