#include "PictureOutput.h"

#include "DrawSolution.h"

void WritePicture(const PointTable& table, const TWayArr& way, const std::string& path) {
  TPicture picture;
  DrawSolution(picture, table.redPoints, table.bluePoints, way);
  picture.Bitmap().SaveToFile(path);
}
