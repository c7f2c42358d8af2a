#include "ui/Unit1.h"

#include <optional>
#include <string>
#include <vector>

#include "plane/PlaneView.h"
#include "platform/core/Failure.h"
#include "platform/core/controls/CellBlock.h"
#include "platform/core/controls/GridContent.h"
#include "platform/core/system/RegularFile.h"
#include "platform/core/text/TextToInteger.h"
#include "platform/core/text/Utf8.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/TApplication.h"
#include "solver/FindBestWay.h"
#include "solver/PairText.h"

TForm1* Form1 = nullptr;

namespace {

struct StartUpRow {
  const char* cells[4];
};

constexpr StartUpRow kStartUpPoints[] = {
    {{"-60", "40", "40", "20"}},
    {{"20", "-40", "-60", "-40"}},
    {{"-20", "-10", "60", "40"}},
};

// A dropped file longer than this is no table the window can hold: the longest line
// redblue-solve reads.
constexpr size_t kMaxDroppedBytes = 1 << 20;

// A dropped file's text when it can be a point set: UTF-8 (a byte-order mark skipped) with no
// control character but tabs and line ends, of four columns. A picture, a UTF-16 file or a
// table of other columns is none.
std::optional<std::string> PointSetText(const std::vector<uint8_t>& bytes) {
  std::string text(bytes.begin(), bytes.end());
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F) return std::nullopt;
  }
  if (Utf8FromUtf16(Utf16FromUtf8(text)) != text) return std::nullopt;
  if (CellBlockWidth(ParseCellBlock(text)) != 4) return std::nullopt;
  return text;
}

}  // namespace

TForm1::TForm1() {
  LoadFormDescription();
}

void TForm1::FormCreate(TObject*) {
  LoadBackground(Image1->Picture());
  StringGrid1->SetCells(1, 0, "крX");
  StringGrid1->SetCells(2, 0, "крY");
  StringGrid1->SetCells(3, 0, "синX");
  StringGrid1->SetCells(4, 0, "синY");
  for (int row = 1; row <= 3; ++row) StringGrid1->SetCells(0, row, std::to_string(row));
  for (int row = 1; row <= 3; ++row) {
    for (int col = 1; col <= 4; ++col)
      StringGrid1->SetCells(col, row, kStartUpPoints[row - 1].cells[col - 1]);
  }
  StringGrid1->SetDefaultColWidth(30);
  StringGrid1->SetDefaultRowHeight(20);
  DrawPlane(Image1->Picture());
}

void TForm1::UpDown1Click(TObject*, TUDBtnType) {
  const int n = UpDown1->Position();
  StringGrid1->SetRowCount(n + 1);
  for (int k = 2; k <= n; ++k) StringGrid1->SetCells(0, k, std::to_string(k));
}

bool TForm1::StringGrid1ResizeRows(TObject*, int RowCount) {
  const int n = RowCount - 1;
  if (n < UpDown1->Min() || n > UpDown1->Max()) return false;
  const int old = UpDown1->Position();
  if (n == old) return true;
  // One change of N, as one click of the up-down that went all the way: a step for each row
  // between would resize the table that many times.
  UpDown1->SetPosition(static_cast<int16_t>(n));
  if (UpDown1->OnClick) UpDown1->OnClick(UpDown1, n > old ? btNext : btPrev);
  return true;
}

// A cell that is no integer becomes the table's current cell, with the focus, once its error
// box has closed, so that typing mends it at once.
int TForm1::CellValue(int col, int row) {
  if (Application) {
    Application->SetFailureFollowUp([this, col, row] {
      StringGrid1->SetCurrentCell(col, row);
      StringGrid1->SetFocus();
    });
  }
  return TextToInteger(StringGrid1->Cells(col, row));
}

std::string TForm1::Image1PictureHint(TObject*, int X, int Y) {
  return PlaneHint(planeMarks_, X, Y);
}

std::string TForm1::Image1PictureDescription(TObject*) {
  return PlaneDescription(planeMarks_);
}

void TForm1::Button1Click(TObject*) {
  TPicture& picture = Image1->Picture();
  LoadBackground(picture);
  DrawPlane(picture);
  planeMarks_ = {};
  const int n = UpDown1->Position();
  std::vector<TPoint> RedPoints(n);
  std::vector<TPoint> BluePoints(n);
  for (int i = 0; i < n; ++i) {
    const int r = i + 1;
    RedPoints[i].X = CellValue(1, r);
    RedPoints[i].Y = CellValue(2, r);
    DrawPointMark(picture, RedPoints[i], clRed);
    planeMarks_.red.push_back(RedPoints[i]);
    BluePoints[i].X = CellValue(3, r);
    BluePoints[i].Y = CellValue(4, r);
    DrawPointMark(picture, BluePoints[i], clBlue);
    planeMarks_.blue.push_back(BluePoints[i]);
  }
  if (Application) Application->SetFailureFollowUp(nullptr);
  const std::optional<TWayArr> found = FindBestWay(RedPoints, BluePoints);
  if (!found) throw Failure(kOutOfMemoryMessage);
  const TWayArr& way = *found;
  planeMarks_.way.assign(way.begin(), way.end());
  SelectSegmentPen(picture);
  for (size_t i = 0; i < way.size(); ++i) DrawSegment(picture, RedPoints[i], BluePoints[way[i]]);
  ShowMessage("отрезки для минимальной суммы " + PairText(way));
}

void TForm1::CopyPicture1Click(TObject*) {
  const PixelBuffer& pixels = Image1->Picture().Bitmap().Pixels();
  if (!pixels.Empty()) SetClipboardPicture(pixels);
}

void TForm1::SavePicture1Click(TObject*) {
  if (SaveDialog1->Execute()) Image1->Picture().Bitmap().SaveToFile(SaveDialog1->FileName());
}

void TForm1::FormDropFiles(TObject*, const std::vector<std::string>& Files) {
  if (Files.empty()) return;
  const std::string& name = Files.front();
  const std::optional<RegularFileBytes> file = ReadRegularFile(name, kMaxDroppedBytes + 1);
  if (!file) throw Failure("Cannot open file " + name);
  const std::optional<std::string> text =
      file->bytes.size() > kMaxDroppedBytes ? std::nullopt : PointSetText(file->bytes);
  if (!text) throw Failure(kPasteDoesNotFit);
  StringGrid1->SetCurrentCell(1, 1);
  StringGrid1->PasteBlock(*text);
  StringGrid1->SetFocus();
}
