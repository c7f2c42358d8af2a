#include "cli/PictureOutput.h"

#include "plane/DrawSolution.h"

void WritePicture(const PointTable& table, const TWayArr& way, const std::string& path) {
  TPicture picture;
  DrawSolution(picture, table.red, table.blue, way);
  picture.Bitmap().SaveToFile(path);
}
