#include "PictureOutput.h"

#include <QString>

#include "PlaneView.h"
#include "core/Failure.h"

namespace {

bool EndsWithBmp(const std::string& path) {
  return QString::fromStdString(path).endsWith(".bmp", Qt::CaseInsensitive);
}

}  // namespace

void WritePicture(const PointTable& table, const TWayArr& way, const std::string& path) {
  TPicture picture;
  LoadBackground(picture);
  DrawPlane(picture);
  for (size_t i = 0; i < table.redPoints.size(); ++i) {
    DrawPointMark(picture, table.redPoints[i], clRed);
    DrawPointMark(picture, table.bluePoints[i], clBlue);
  }
  SelectSegmentPen(picture);
  for (size_t i = 0; i < way.size(); ++i) {
    DrawSegment(picture, table.redPoints[i], table.bluePoints[static_cast<size_t>(way[i])]);
  }
  const QImage& image = picture.Bitmap().Image();
  if (image.isNull()) throw Failure("Cannot write an empty picture to " + path);
  if (!image.save(QString::fromStdString(path), EndsWithBmp(path) ? "BMP" : "PNG")) {
    throw Failure("Cannot write file " + path);
  }
}
