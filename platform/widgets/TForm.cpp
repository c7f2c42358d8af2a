/*
 * Fits a designed window to the real screen and routes short cuts and dropped files to the form's
 * menus and handlers. DoCreate runs FitToScreen before OnCreate, so the handler already sees
 * screen sizes. FitToScreen scales font and controls, then sets the window's bounds, then lays out
 * the aligned children, each step using the result of the one before. Sizes passed to SetBounds
 * include the constant frame, while the peer takes client sizes.
 */
#include "platform/widgets/TForm.h"

#include <algorithm>
#include <functional>

#include "platform/widgets/RunHandler.h"
#include "platform/widgets/TLabeledEdit.h"
#include "platform/widgets/TPopupMenu.h"
#include "platform/widgets/TStringGrid.h"
#include "platform/widgets/peers/FormPeer.h"

namespace {

// Walks the tree parent first, filling both vectors in step, so an index means the same control in
// each. A group box holding an edit, followed by a grid, gives indexes 0, 1, 2 with parents -1, 0,
// -1.
void Collect(const TWinControl& parent, int parentIndex, std::vector<TControl*>& controls,
             std::vector<TabEntry>& entries) {
  for (TControl* control : parent.Controls()) {
    const int index = static_cast<int>(controls.size());
    controls.push_back(control);
    entries.push_back({parentIndex, control->TabOrder(), control->TabStop()});
    if (const auto* holder = dynamic_cast<const TWinControl*>(control))
      Collect(*holder, index, controls, entries);
  }
}

// Scales the present bounds in place, so a second call with the same scale would scale them again.
void ScaleControls(const TWinControl& parent, LayoutScale scale) {
  for (TControl* control : parent.Controls()) {
    const ControlBox box =
        ScaleBox({control->Left(), control->Top(), control->Width(), control->Height()}, scale);
    control->SetBounds(box.left, box.top, box.width, box.height);
    if (auto* edit = dynamic_cast<TLabeledEdit*>(control))
      edit->SetLabelSpacing(ScaleLength(edit->LabelSpacing(), scale));
    // The grid gets the scale itself, not scaled sizes: it keeps the design's cell sizes and
    // converts them when asked.
    if (auto* grid = dynamic_cast<TStringGrid*>(control)) grid->SetScreenScale(scale);
    if (const auto* holder = dynamic_cast<const TWinControl*>(control))
      ScaleControls(*holder, scale);
  }
}

void CollectMenus(const TWinControl& parent, std::vector<TPopupMenu*>& menus) {
  for (TControl* control : parent.Controls()) {
    TPopupMenu* menu = control->PopupMenu();
    // Several controls may share one menu; it is listed once, at its first use.
    if (menu && std::find(menus.begin(), menus.end(), menu) == menus.end()) menus.push_back(menu);
    if (const auto* holder = dynamic_cast<const TWinControl*>(control))
      CollectMenus(*holder, menus);
  }
}

}  // namespace

TForm::TForm() : TWinControl(nullptr, false), peer_(AdoptPeer(FormPeer::Make(*this))) {}

TForm::~TForm() = default;

// A 400 x 300 window gives the peer a 392 x 273 client area; one smaller than the frame gives 0,
// not a negative size.
void TForm::SetBounds(int left, int top, int width, int height) {
  peer_.SetBounds(
      {left, top, std::max(0, width - kFrameWidth), std::max(0, height - kFrameHeight)});
}

int TForm::ClientWidth() const {
  return peer_.ClientSize().width;
}

int TForm::ClientHeight() const {
  return peer_.ClientSize().height;
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  peer_.SetCaption(caption);
}

// The style is not looked at, since bsSizeable is the enum's one value.
void TForm::SetBorderStyle(TFormBorderStyle) {
  peer_.MakeSizeable();
}

void TForm::SetColor(TColor color) {
  peer_.SetColor(color);
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  peer_.SetFont(font);
}

void TForm::Show() {
  peer_.Show();
}

bool TForm::IsShortCut(TShortCut key) {
  std::vector<TPopupMenu*> menus;
  // The form's own menu goes first, so it wins when a control's menu has the same short cut.
  if (PopupMenu()) menus.push_back(PopupMenu());
  CollectMenus(*this, menus);
  for (TPopupMenu* menu : menus)
    if (menu->IsShortCut(key)) return true;
  return false;
}

void TForm::SetOnDropFiles(TDropFilesEvent handler) {
  onDropFiles_ = std::move(handler);
  // Tests the member, because the handler has been moved from; an empty handler turns dropping off
  // again.
  peer_.AcceptDroppedFiles(static_cast<bool>(onDropFiles_));
}

void TForm::DropFiles(const std::vector<std::string>& files) {
  RunHandler([this, &files] {
    if (onDropFiles_) onDropFiles_(this, files);
  });
}

void TForm::FitToScreen() {
  // Measured with the font as designed, so this must come before SetFont replaces it.
  const LayoutScale scale = peer_.ScreenScale(font_);
  int clientWidth = ClientWidth(), clientHeight = ClientHeight();
  if (scale.Changes()) {
    SetFont({font_.Name, ScaleLength(font_.Height, scale), font_.Color});
    ScaleControls(*this, scale);
    // Just the client area is scaled; the frame is added afterwards at its own size.
    clientWidth = ScaleLength(clientWidth, scale);
    clientHeight = ScaleLength(clientHeight, scale);
  }
  // The frame as this desktop draws it, where the backend knows it already.
  const int frameWidth = std::max(kFrameWidth, Width() - ClientWidth());
  const int frameHeight = std::max(kFrameHeight, Height() - ClientHeight());
  const ControlBox fitted =
      FitInArea({Left(), Top(), clientWidth + frameWidth, clientHeight + frameHeight},
                peer_.ScreenWorkArea());
  // SetBounds takes off the constant frame, so the real one is swapped for it here. With a fitted
  // width of 500 and a real frame of 16, it is passed 492 and gives the peer 484, which is 500 -
  // 16.
  SetBounds(fitted.left, fitted.top, fitted.width - frameWidth + kFrameWidth,
            fitted.height - frameHeight + kFrameHeight);
  AlignControls();
}

void TForm::DoCreate() {
  FitToScreen();
  RunHandler([this] {
    if (OnCreate) OnCreate(this);
  });
}

void TForm::AlignControls() {
  std::vector<AlignedControl> aligned;
  for (const TControl* control : Controls()) {
    aligned.push_back(
        {control->Align(), {control->Left(), control->Top(), control->Width(), control->Height()}});
  }
  // The leading :: picks the free function over this method. Boxes come back in the order of
  // Controls(), which the loop relies on.
  const std::vector<ControlBox> boxes = ::AlignControls(ClientWidth(), ClientHeight(), aligned);
  for (size_t k = 0; k < boxes.size(); ++k) {
    // Controls without an alignment are in the list to keep the indexes matching, but stay where
    // they are.
    if (aligned[k].align == alNone) continue;
    Controls()[k]->SetBounds(boxes[k].left, boxes[k].top, boxes[k].width, boxes[k].height);
  }
}

std::vector<TControl*> TForm::TabStops() const {
  std::vector<TControl*> controls;
  std::vector<TabEntry> entries;
  Collect(*this, -1, controls, entries);
  std::vector<TControl*> stops;
  for (const int index : TabCycle(entries)) stops.push_back(controls[static_cast<size_t>(index)]);
  return stops;
}
