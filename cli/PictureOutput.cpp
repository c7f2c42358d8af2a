/*
 * Draws a solved table into an in-memory picture, then saves its bitmap.
 */
#include "cli/PictureOutput.h"

#include <string_view>

#include "plane/DrawSolution.h"
#include "plane/PlaneView.h"

// Comparing through string_view checks the characters, not the pointers, at compile time.
static_assert(std::string_view(kDefaultBackground) == kBackgroundFile,
              "the command's default background is the window's");

void WritePicture(const PointTable& table, const TWayArr& way, const std::string& path,
                  const std::string& background) {
  TPicture picture;
  DrawSolution(picture, table.red, table.blue, way, background);
  picture.Bitmap().SaveToFile(path);
}
