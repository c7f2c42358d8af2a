#pragma once

#include <string>

#include "cli/PictureOutput.h"
#include "solver/Ways.h"

// Drawing through the picture module (kPictureModuleName), which holds the toolkit, so that a
// run without --picture loads no GUI library. The module is looked for beside the program
// (the build's folder) and at `installedFolder`, relative to the program's folder; never on a
// search path.
PictureOutput PicturesThroughModule(const std::string& installedFolder);
