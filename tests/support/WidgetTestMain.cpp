// Runs widget tests with the application object in place and its boxes recorded.
#include <gtest/gtest.h>

#include "platform/gui/HeadlessGui.h"
#include "platform/widgets/TApplication.h"
#include "tests/support/RecordingBoxes.h"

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
  return RUN_ALL_TESTS();
}
