#pragma once

#include <string>
#include <vector>

#include "plane/PlaneHints.h"
#include "platform/widgets/TButton.h"
#include "platform/widgets/TForm.h"
#include "platform/widgets/TGroupBox.h"
#include "platform/widgets/TImage.h"
#include "platform/widgets/TLabeledEdit.h"
#include "platform/widgets/TPopupMenu.h"
#include "platform/widgets/TSaveDialog.h"
#include "platform/widgets/TStringGrid.h"
#include "platform/widgets/TUpDown.h"

// The main window: the plane view on the left, and on the right the panel with N, the point
// table and the button that solves.
class TForm1 : public TForm {
 public:
  TForm1();

  TImage* Image1;
  TGroupBox* GroupBox1;
  TUpDown* UpDown1;
  TLabeledEdit* LabeledEdit1;
  TStringGrid* StringGrid1;
  TButton* Button1;
  TPopupMenu* PopupMenu1;
  TMenuItem* CopyPicture1;
  TMenuItem* SavePicture1;
  TSaveDialog* SaveDialog1;

  // Start-up: the background, the table's headings, labels and points, the cell size, the plane.
  void FormCreate(TObject* Sender);
  // Keeps the table at N data rows and labels them.
  void UpDown1Click(TObject* Sender, TUDBtnType Button);
  // The solve command: plots the table's points and the segments of the shortest way, and
  // reports the pairs.
  void Button1Click(TObject* Sender);
  // A paste into the table, or its undo, asks for RowCount rows: N is stepped there as the
  // arrows step it, each step running UpDown1Click; a count outside 1 to 100 data rows is
  // refused and changes nothing.
  bool StringGrid1ResizeRows(TObject* Sender, int RowCount);
  // The tooltip over pixel (X, Y) of the plane: the dots or the segment there (PlaneHint).
  std::string Image1PictureHint(TObject* Sender, int X, int Y);
  // What a screen reader is told the plane shows: its dots and segments (PlaneDescription).
  std::string Image1PictureDescription(TObject* Sender);
  // The plane's bitmap onto the clipboard, pixel for pixel as the window shows it.
  void CopyPicture1Click(TObject* Sender);
  // The plane's bitmap into the file chosen in the save dialog: PNG, or BMP for a name that
  // ends in ".bmp", written whole or not at all.
  void SavePicture1Click(TObject* Sender);
  // A point-set file dropped on the window is pasted at the table's first cell (N becomes its
  // rows; Ctrl+Z takes it back); only the first of several files is read.
  void FormDropFiles(TObject* Sender, const std::vector<std::string>& Files);

 private:
  // What the plane picture shows: the dots and segments drawn since the plane was last drawn.
  PlaneMarks planeMarks_;
  // The integer in a cell of the point table (TextToInteger).
  int CellValue(int col, int row);
  // The form description: every control with its settings (Unit1Form.cpp).
  void LoadFormDescription();
};

extern TForm1* Form1;
