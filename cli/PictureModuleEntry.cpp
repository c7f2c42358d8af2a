#include <exception>
#include <new>
#include <string>

#include "cli/PictureModule.h"
#include "cli/PictureOutput.h"
#include "platform/core/Failure.h"
#include "platform/gui/HeadlessGui.h"

namespace {

void Draw(const PictureRequest& request) {
  // The toolkit for this one picture, with a command line of its own: the program's
  // arguments are not the toolkit's to read.
  int argc = 1;
  char name[] = "redblue-solve";
  char* argv[] = {name, nullptr};
  const HeadlessGui gui(argc, argv);
  PointTable table;
  table.red.assign(request.red, request.red + request.pairs);
  table.blue.assign(request.blue, request.blue + request.pairs);
  const TWayArr way(request.way, request.way + request.pairs);
  WritePicture(table, way, request.path);
}

}  // namespace

// Failures become messages here, where the module hands back to the program.
extern "C" __attribute__((visibility("default"))) int RedblueWritePicture(
    const PictureRequest* request, PictureFailure* fail, void* context) {
  std::string message;
  try {
    Draw(*request);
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
