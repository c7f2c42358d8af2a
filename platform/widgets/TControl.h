#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/controls/FormLayout.h"
#include "platform/widgets/TObject.h"
#include "platform/widgets/peers/ControlPeer.h"

class TWinControl;
class TPopupMenu;

// A point in a control's own coordinates.
struct ControlPoint {
  int x, y;
};

// What every control has: place and size in its parent, the edge it is aligned to, and its
// place in the tab order. The toolkit's widget keeps the place and size; the rest is kept here.
class TControl : public TObject {
 public:
  ~TControl() override;

  void SetBounds(int left, int top, int width, int height);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align) { align_ = align; }
  // The form chains its tab stops by these numbers, within each parent.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order) { tabOrder_ = order; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool stop);
  // The keyboard focus to this control.
  void SetFocus();

  TWinControl* Parent() const { return parent_; }
  ControlPeer& Peer() const { return *peer_; }

  // The menu shown when a context menu is asked for on this control, or on one inside it that
  // has none of its own.
  void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  // A context menu asked for on this control, by the pointer at `at` or from the keyboard (no
  // place): the menu of the nearest control out from this one that has one, at the pointer,
  // else at the middle of that control. False when none has a menu.
  bool DoContextPopup(std::optional<ControlPoint> at);

 protected:
  TControl(TWinControl* parent, bool tabStop) : parent_(parent), tabStop_(tabStop) {}
  // Every control's constructor gives it its peer at once.
  template <class Peer>
  Peer& AdoptPeer(std::unique_ptr<Peer> peer) {
    Peer& adopted = *peer;
    peer_ = std::move(peer);
    peer_->SetTabStop(tabStop_);
    return adopted;
  }
  // After every SetBounds: what goes with the control's place (a label) follows it.
  virtual void BoundsChanged() {}

 private:
  TWinControl* parent_;
  std::unique_ptr<ControlPeer> peer_;
  TAlign align_ = alNone;
  int tabOrder_ = 0;
  bool tabStop_;
  TPopupMenu* popupMenu_ = nullptr;
};

// A control that holds others, and owns them.
class TWinControl : public TControl {
 public:
  ~TWinControl() override;
  // The controls placed on this one, in the order they were made.
  const std::vector<TControl*>& Controls() const { return controls_; }
  void Adopt(std::unique_ptr<TControl> control);

 protected:
  TWinControl(TWinControl* parent, bool tabStop) : TControl(parent, tabStop) {}

 private:
  std::vector<TControl*> controls_;
  std::vector<std::unique_ptr<TControl>> owned_;
};

// A new control on `parent`, which owns it from then on.
template <class Control>
Control* MakeControl(TWinControl* parent) {
  auto control = std::make_unique<Control>(parent);
  Control* made = control.get();
  parent->Adopt(std::move(control));
  return made;
}
