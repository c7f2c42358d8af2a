// The form description of the main window, kept apart from its handlers.
#include "ui/Unit1.h"

// The constructor runs this once to build the controls, set their starting state and hook each
// event to a member handler through a lambda holding this. Order matters: a parent must exist
// before its children, so GroupBox1 comes before the controls it holds, and PopupMenu1 before it
// is attached. The handlers reach controls through the member pointers assigned here, so none may
// run until its controls exist.
void TForm1::LoadFormDescription() {
  SetBounds(164, 119, 596, 428);
  SetCaption("Задача о красно-синих точках");
  SetBorderStyle(bsSizeable);
  SetColor(clBtnFace);
  SetFont(TFont{"MS Sans Serif", -11, clWindowText});
  // Only stored here: FormCreate fills StringGrid1 and draws on Image1, both still unassigned at
  // this point.
  OnCreate = [this](TObject* sender) { FormCreate(sender); };

  Image1 = MakeControl<TImage>(this);
  Image1->SetBounds(0, 0, 403, 401);
  Image1->SetAlign(alClient);
  Image1->SetCenter(true);
  Image1->SetStretch(false);
  Image1->SetProportional(false);
  Image1->OnPictureHint = [this](TObject* sender, int x, int y) {
    return Image1PictureHint(sender, x, y);
  };
  Image1->SetAccessibleName("Координатная плоскость");
  Image1->OnPictureDescription = [this](TObject* sender) {
    return Image1PictureDescription(sender);
  };

  GroupBox1 = MakeControl<TGroupBox>(this);
  GroupBox1->SetBounds(403, 0, 185, 401);
  GroupBox1->SetAlign(alRight);
  GroupBox1->SetCaption("");
  GroupBox1->SetTabOrder(0);
  GroupBox1->SetTabStop(false);

  LabeledEdit1 = MakeControl<TLabeledEdit>(GroupBox1);
  LabeledEdit1->SetBounds(8, 24, 41, 21);
  LabeledEdit1->EditLabel()->SetCaption("N");
  LabeledEdit1->SetLabelPosition(lpAbove);
  LabeledEdit1->SetLabelSpacing(3);
  LabeledEdit1->SetReadOnly(true);
  // The starting N of 3 is repeated in UpDown1's position, in the grid's 4 rows and in the three
  // start-up points FormCreate writes; change them together.
  LabeledEdit1->SetText("3");
  LabeledEdit1->SetTabOrder(1);

  UpDown1 = MakeControl<TUpDown>(GroupBox1);
  UpDown1->SetBounds(49, 24, 15, 21);
  UpDown1->SetMin(1);
  // StringGrid1ResizeRows reads these limits too: 1 to 100 points means it accepts row counts from
  // 2 to 101, heading included.
  UpDown1->SetMax(100);
  UpDown1->SetPosition(3);
  UpDown1->SetIncrement(1);
  UpDown1->SetWrap(false);
  UpDown1->SetArrowKeys(true);
  UpDown1->SetOrientation(udVertical);
  UpDown1->SetAlignButton(udRight);
  UpDown1->SetAssociate(LabeledEdit1);
  UpDown1->SetTabOrder(0);
  UpDown1->SetTabStop(false);
  UpDown1->OnClick = [this](TObject* sender, TUDBtnType button) { UpDown1Click(sender, button); };

  StringGrid1 = MakeControl<TStringGrid>(GroupBox1);
  StringGrid1->SetBounds(8, 64, 169, 265);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetFixedRows(1);
  // One label column plus four coordinates; CellValue's callers and the dropped-file check rely on
  // columns 1 to 4.
  StringGrid1->SetColCount(5);
  StringGrid1->SetRowCount(4);
  // FormCreate later replaces this cell size with 30 by 20.
  StringGrid1->SetDefaultColWidth(64);
  StringGrid1->SetDefaultRowHeight(24);
  StringGrid1->SetOptions(
      {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goEditing});
  StringGrid1->SetScrollBars(ssBoth);
  StringGrid1->SetBorderStyle(bsSingle);
  StringGrid1->SetTabOrder(2);
  // For example, a request for 6 rows sets N to 5, and UpDown1Click then sizes the grid to 5 + 1.
  StringGrid1->OnResizeRows = [this](TObject* sender, int rowCount) {
    return StringGrid1ResizeRows(sender, rowCount);
  };

  Button1 = MakeControl<TButton>(GroupBox1);
  Button1->SetBounds(104, 336, 75, 25);
  Button1->SetCaption("Ввести");
  Button1->SetTabOrder(3);
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };

  PopupMenu1 = MakeComponent<TPopupMenu>();
  CopyPicture1 = PopupMenu1->NewItem();
  CopyPicture1->SetCaption("Копировать рисунок");
  CopyPicture1->SetShortCut({'C', true});
  CopyPicture1->OnClick = [this](TObject* sender) { CopyPicture1Click(sender); };
  SavePicture1 = PopupMenu1->NewItem();
  SavePicture1->SetCaption("Сохранить рисунок...");
  SavePicture1->SetShortCut({'S', false});
  SavePicture1->OnClick = [this](TObject* sender) { SavePicture1Click(sender); };
  // The plane's menu, and the window's wherever a control has none of its own.
  Image1->SetPopupMenu(PopupMenu1);
  SetPopupMenu(PopupMenu1);

  SaveDialog1 = MakeComponent<TSaveDialog>();
  SaveDialog1->SetTitle("Сохранить рисунок");
  SaveDialog1->AddKind("Рисунок PNG", "png");
  SaveDialog1->AddKind("Рисунок BMP", "bmp");
  SaveDialog1->SetFileName("рисунок.png");

  SetOnDropFiles([this](TObject* sender, const std::vector<std::string>& files) {
    FormDropFiles(sender, files);
  });
}
