#pragma once

#include <memory>

// Without a display asked for, an offscreen one where the toolkit needs a display to draw at
// all: the one rule by which the command-line tool, the tests and the benchmarks run headless.
// Call before the application object is made.
void PreferOffscreenPlatform();

// What drawing pictures without a window needs of the toolkit (on Linux, a GUI application
// object on that platform, with the program's fonts; on Windows, nothing). It lives as long as
// this object. kQuietOffscreen, for a program that never shows a window: offscreen whatever
// the environment asks, and none of the toolkit's own messages on standard error but the one
// it stops the program with.
class HeadlessGui {
 public:
  enum Platform { kPreferOffscreen, kQuietOffscreen };
  HeadlessGui(int& argc, char** argv, Platform platform = kPreferOffscreen);
  ~HeadlessGui();
  HeadlessGui(const HeadlessGui&) = delete;
  HeadlessGui& operator=(const HeadlessGui&) = delete;

 private:
  struct Toolkit;
  std::unique_ptr<Toolkit> toolkit_;
};
