#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/widgets/TControl.h"
#include "platform/widgets/TObject.h"

enum TUDBtnType { btNext, btPrev };
enum TUDOrientation { udVertical, udHorizontal };
enum TUDAlignButton { udRight, udLeft };

using TUDClickEvent = std::function<void(TObject* sender, TUDBtnType button)>;

// Two arrows that step a 16-bit Position between Min and Max, shown in the associated edit box.
// An arrow held down repeats its step; with ArrowKeys, the Up and Down keys in the edit box
// step it too. OnClick runs after every step that changed Position, never at a limit.
class TUpDown : public TControl<QWidget> {
 public:
  explicit TUpDown(QWidget* parent);

  // Fastens the arrows to the edit box's side (AlignButton) and shows Position in it.
  void SetAssociate(QLineEdit* edit);
  void SetMin(int16_t min) { min_ = min; }
  void SetMax(int16_t max) { max_ = max; }
  int16_t Min() const { return min_; }
  int16_t Max() const { return max_; }
  int16_t Position() const { return position_; }
  // Without an event; kept between Min and Max.
  void SetPosition(int16_t position);
  void SetIncrement(int increment) { increment_ = increment; }
  // Past a limit, on to the other one instead of stopping.
  void SetWrap(bool wrap) { wrap_ = wrap; }
  void SetArrowKeys(bool arrowKeys) { arrowKeys_ = arrowKeys; }
  void SetOrientation(TUDOrientation orientation);
  void SetAlignButton(TUDAlignButton alignButton);

  TUDClickEvent OnClick;

  // One step, as a press of that arrow makes it.
  void Step(TUDBtnType button);
  QToolButton* Arrow(TUDBtnType button) { return button == btNext ? next_ : previous_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceArrows();
  void PlaceNextToAssociate();
  void ShowPosition();

  QToolButton* next_;
  QToolButton* previous_;
  QPointer<QLineEdit> associate_;  // null again if the edit box goes first
  int16_t min_ = 0, max_ = 100, position_ = 0;
  int increment_ = 1;
  bool wrap_ = false, arrowKeys_ = true;
  TUDOrientation orientation_ = udVertical;
  TUDAlignButton alignButton_ = udRight;
};
