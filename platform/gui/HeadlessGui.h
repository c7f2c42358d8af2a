#pragma once

#include <memory>

class QGuiApplication;

// Without a display asked for (QT_QPA_PLATFORM unset), the offscreen one: the one rule by which
// the command-line tool, the tests and the benchmarks run headless. Call before the
// application object is made.
void PreferOffscreenPlatform();

// A GUI application object for drawing pictures without a display: the offscreen platform
// unless another one is asked for, and the program's fonts. It lives as long as this object.
class HeadlessGui {
 public:
  HeadlessGui(int& argc, char** argv);
  ~HeadlessGui();
  HeadlessGui(const HeadlessGui&) = delete;
  HeadlessGui& operator=(const HeadlessGui&) = delete;

 private:
  std::unique_ptr<QGuiApplication> application_;
};
