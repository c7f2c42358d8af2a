#include <exception>
#include <new>
#include <string>

#include "cli/PictureModule.h"
#include "cli/PictureOutput.h"
#include "platform/core/Failure.h"
#include "platform/gui/HeadlessGui.h"

namespace {

// The toolkit for this one picture, offscreen whatever the environment asks, with a command line
// of its own: the program's arguments are not the toolkit's to read.
class PictureToolkit {
 public:
  PictureToolkit() : gui_(argc_, argv_, HeadlessGui::kQuietOffscreen) {}

 private:
  int argc_ = 1;
  char name_[14] = "redblue-solve";
  char* argv_[2] = {name_, nullptr};
  HeadlessGui gui_;
};

// Failures become messages here, where the module hands back to the program.
template <class Work>
int Run(Work work, PictureFailure* fail, void* context) {
  std::string message;
  try {
    work();
    return 0;
  } catch (const Failure& failure) {
    message = failure.Message();
  } catch (const std::bad_alloc&) {
    message = kOutOfMemoryMessage;
  } catch (const std::exception& exception) {
    message = exception.what();
  }
  fail(context, message.c_str());
  return 1;
}

void Draw(const PictureRequest& request) {
  const PictureToolkit toolkit;
  PointTable table;
  table.red.assign(request.red, request.red + request.pairs);
  table.blue.assign(request.blue, request.blue + request.pairs);
  const TWayArr way(request.way, request.way + request.pairs);
  WritePicture(table, way, request.path, request.background);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int RedblueWritePicture(
    const PictureRequest* request, PictureFailure* fail, void* context) {
  return Run([request] { Draw(*request); }, fail, context);
}

extern "C" __attribute__((visibility("default"))) int RedblueStartPictures(PictureFailure* fail,
                                                                           void* context) {
  return Run([] { const PictureToolkit toolkit; }, fail, context);
}

extern "C" __attribute__((visibility("default"))) const char* RedbluePictureModuleVersion() {
  return REDBLUE_VERSION;
}
