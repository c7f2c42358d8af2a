// Runs drawing tests with the toolkit set up headless and the fonts that the program draws with.
#include <gtest/gtest.h>

#include "platform/gui/HeadlessGui.h"

int main(int argc, char** argv) {
  HeadlessGui gui(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
