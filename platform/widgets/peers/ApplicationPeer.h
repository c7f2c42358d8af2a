#pragma once

#include <memory>
#include <string>

// The toolkit's application, made once before any control and destroyed after the last. With
// it, a backend gives the screen's boxes (ScreenMessageBoxes in MessageBoxes.h) and the
// clipboard (Clipboard.h).
class ApplicationPeer {
 public:
  static std::unique_ptr<ApplicationPeer> Make(int& argc, char** argv);
  virtual ~ApplicationPeer() = default;
  ApplicationPeer(const ApplicationPeer&) = delete;
  ApplicationPeer& operator=(const ApplicationPeer&) = delete;

  // The program file's path, which the application's title comes from.
  virtual std::string ProgramPath() const = 0;
  // The title, where the toolkit names the application with it.
  virtual void SetTitle(const std::string& title) = 0;
  // Handles events until the main window is closed (it is shown already): the exit status.
  virtual int Run() = 0;
  // Handles the events that are waiting, then returns.
  virtual void ProcessMessages() = 0;

 protected:
  ApplicationPeer() = default;
};
