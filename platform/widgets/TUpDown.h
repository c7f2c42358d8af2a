#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/controls/UpDownStep.h"
#include "platform/widgets/TControl.h"

class TLabeledEdit;
class UpDownPeer;

enum TUDBtnType { btNext, btPrev };
enum TUDOrientation { udVertical, udHorizontal };
enum TUDAlignButton { udRight, udLeft };

using TUDClickEvent = std::function<void(TObject* sender, TUDBtnType button)>;

// Two arrows that step a 16-bit Position between Min and Max, shown in the associated edit box.
// An arrow held down repeats its step; with ArrowKeys, the Up and Down keys in the edit box
// step it too. OnClick runs after every step that changed Position, never at a limit.
class TUpDown : public TControl {
 public:
  explicit TUpDown(TWinControl* parent);
  ~TUpDown() override;

  // Fastens the arrows to the edit box's side (AlignButton) and shows Position in it.
  void SetAssociate(TLabeledEdit* edit);
  TLabeledEdit* Associate() const { return associate_; }
  void SetMin(int16_t min) { range_.min = min; }
  void SetMax(int16_t max) { range_.max = max; }
  int16_t Min() const { return range_.min; }
  int16_t Max() const { return range_.max; }
  int16_t Position() const { return position_; }
  // Without an event; kept between Min and Max.
  void SetPosition(int16_t position);
  void SetIncrement(int increment) { range_.increment = increment; }
  // Past a limit, on to the other one instead of stopping.
  void SetWrap(bool wrap) { range_.wrap = wrap; }
  void SetArrowKeys(bool arrowKeys) { arrowKeys_ = arrowKeys; }
  void SetOrientation(TUDOrientation orientation);
  TUDOrientation Orientation() const { return orientation_; }
  void SetAlignButton(TUDAlignButton alignButton);

  TUDClickEvent OnClick;

  // One step, as a press of that arrow makes it.
  void Step(TUDBtnType button);

 private:
  // Lets the edit box go: no more arrow keys or stepper.
  void Release();
  void PlaceNextToAssociate();
  void ShowPosition();

  TLabeledEdit* associate_ = nullptr;
  UpDownRange range_;
  int16_t position_ = 0;
  bool arrowKeys_ = true;
  TUDOrientation orientation_ = udVertical;
  TUDAlignButton alignButton_ = udRight;
  // Made last, once the state it may ask for is.
  UpDownPeer& peer_;
};
