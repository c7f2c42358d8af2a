#include "platform/widgets/TForm.h"

#include <functional>

#include "platform/widgets/RunHandler.h"

namespace {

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

}  // namespace

void TForm::DoCreate() {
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
  const std::vector<ControlBox> boxes = ::AlignControls(ClientWidth(), ClientHeight(), aligned);
  for (size_t k = 0; k < boxes.size(); ++k) {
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
