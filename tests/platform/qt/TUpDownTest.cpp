/*
 * Steps an up-down control tied to an edit box on a Qt form and checks its position, the box's
 * text and the events. The fixture's OnClick handler appends what it sees to steps_, so a test
 * drives the control and then reads that list. Positions set by the program are expected to add
 * nothing to it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <vector>

#include "platform/widgets/TForm.h"
#include "platform/widgets/TLabeledEdit.h"
#include "platform/widgets/TUpDown.h"
#include "tests/support/QtControls.h"

namespace {

// Filled inside the handler, so a box updated only after the event would be caught here with its
// old text.
struct Stepped {
  TUDBtnType button;
  int position;
  QString shown;
};

class UpDown : public testing::Test {
 protected:
  UpDown() {
    edit_->SetBounds(8, 24, 41, 21);
    upDown_->SetBounds(0, 0, 15, 10);
    upDown_->SetMin(1);
    upDown_->SetMax(10);
    upDown_->SetPosition(3);
    upDown_->SetAssociate(edit_);
    upDown_->OnClick = [this](TObject*, TUDBtnType button) {
      steps_.push_back({button, upDown_->Position(), Q(edit_)->text()});
    };
  }
  // Declared first, as members are built in this order and both MakeControl calls take its
  // address.
  TForm form_;
  TLabeledEdit* edit_ = MakeControl<TLabeledEdit>(&form_);
  TUpDown* upDown_ = MakeControl<TUpDown>(&form_);
  std::vector<Stepped> steps_;
};

TEST_F(UpDown, SitsAtTheRightEdgeOfItsEdit) {
  // Left is 8 + 41 = 49; top and height come from the edit box, and only the width of 15 is the
  // control's own.
  EXPECT_EQ(Q(upDown_)->geometry(), QRect(49, 24, 15, 21));
  EXPECT_EQ(Q(edit_)->text(), "3");
}

TEST_F(UpDown, EachStepRunsTheHandlerWithTheNewTextShown) {
  upDown_->Step(btNext);
  upDown_->Step(btPrev);
  upDown_->Step(btPrev);
  ASSERT_EQ(steps_.size(), 3u);
  EXPECT_EQ(steps_[0].button, btNext);
  EXPECT_EQ(steps_[0].position, 4);
  EXPECT_EQ(steps_[0].shown, "4");
  EXPECT_EQ(steps_[2].button, btPrev);
  EXPECT_EQ(steps_[2].shown, "2");
}

TEST_F(UpDown, StopsAtTheLimitsWithoutAnEvent) {
  upDown_->SetIncrement(4);
  upDown_->Step(btNext);  // 7
  upDown_->Step(btNext);  // 10, not past it
  upDown_->Step(btNext);
  ASSERT_EQ(steps_.size(), 2u);
  EXPECT_EQ(upDown_->Position(), 10);
  upDown_->SetPosition(1);
  upDown_->Step(btPrev);
  EXPECT_EQ(steps_.size(), 2u);
}

TEST_F(UpDown, WrapsWhenAskedTo) {
  upDown_->SetWrap(true);
  upDown_->SetPosition(10);
  upDown_->Step(btNext);
  EXPECT_EQ(upDown_->Position(), 1);
  upDown_->Step(btPrev);
  EXPECT_EQ(upDown_->Position(), 10);
  EXPECT_EQ(steps_.size(), 2u);
  // Wrapping starts only from the limit itself: 9 goes to 10, not to 1.
  upDown_->SetPosition(9);
  upDown_->Step(btNext);
  EXPECT_EQ(upDown_->Position(), 10) << "short of the limit, a step is a step";
  upDown_->SetPosition(2);
  upDown_->Step(btPrev);
  EXPECT_EQ(upDown_->Position(), 1);
}

TEST_F(UpDown, ArrowKeysCanBeTurnedOff) {
  upDown_->SetArrowKeys(false);
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  // sendEvent delivers at once and leaves the event to its caller, so one object on the stack
  // serves twice.
  QApplication::sendEvent(Q(edit_), &up);
  EXPECT_EQ(upDown_->Position(), 3);
  upDown_->SetArrowKeys(true);
  QApplication::sendEvent(Q(edit_), &up);
  EXPECT_EQ(upDown_->Position(), 4);
}

}  // namespace
