#pragma once

#include <memory>

class QGuiApplication;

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
