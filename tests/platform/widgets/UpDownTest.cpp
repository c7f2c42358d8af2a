/*
 * Clicks and types at an up-down control and its edit box on a shown form and checks position,
 * text and events. The OnClick handler appends a record to steps_ at each event, and the tests
 * compare that list as a whole, so a step too many or in the wrong order fails as well. Limits,
 * wrapping, arrow keys and letting the edit box go are each covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/TForm.h"
#include "platform/widgets/TLabeledEdit.h"
#include "platform/widgets/TUpDown.h"
#include "tests/support/WindowDriver.h"

namespace {

struct Stepped {
  TUDBtnType button;
  int position;
  std::string shown;
  // Lets a whole list of steps be compared in one EXPECT_EQ.
  friend bool operator==(const Stepped&, const Stepped&) = default;
};

// The up-down control beside its edit box, as each backend shows it.
class UpDown : public testing::Test {
 protected:
  UpDown() {
    form_.SetBounds(0, 0, 200, 120);
    edit_->SetBounds(8, 24, 41, 21);
    upDown_->SetBounds(0, 0, 15, 10);
    upDown_->SetMin(1);
    upDown_->SetMax(10);
    upDown_->SetPosition(3);
    upDown_->SetAssociate(edit_);
    upDown_->OnClick = [this](TObject*, TUDBtnType button) {
      steps_.push_back({button, upDown_->Position(), edit_->Text()});
    };
    EXPECT_TRUE(driver::Show(form_));
  }
  // Goes through the arrow on the screen, so the form must be shown first.
  void Click(TUDBtnType arrow, int times = 1) {
    for (int k = 0; k < times; ++k) driver::ClickArrow(*upDown_, arrow);
  }

  TForm form_;
  TLabeledEdit* edit_ = MakeControl<TLabeledEdit>(&form_);
  TUpDown* upDown_ = MakeControl<TUpDown>(&form_);
  std::vector<Stepped> steps_;
};

TEST_F(UpDown, SitsAtTheRightEdgeOfItsEditAndShowsThePosition) {
  // The box given in the fixture is replaced: left is 8 + 41 = 49, top and height are the edit
  // box's, and the width of 15 stays.
  EXPECT_EQ((ControlBox{upDown_->Left(), upDown_->Top(), upDown_->Width(), upDown_->Height()}),
            (ControlBox{49, 24, 15, 21}));
  EXPECT_EQ(edit_->Width(), 41) << "the edit box keeps its size";
  EXPECT_EQ(edit_->Text(), "3");
}

TEST_F(UpDown, EachArrowClickStepsOnceWithTheNewTextShown) {
  Click(btNext);
  Click(btPrev, 2);
  EXPECT_EQ(steps_, (std::vector<Stepped>{{btNext, 4, "4"}, {btPrev, 3, "3"}, {btPrev, 2, "2"}}));
}

TEST_F(UpDown, StopsAtTheLimitsWithoutAnEvent) {
  upDown_->SetIncrement(4);
  Click(btNext, 3);  // 7, then 10 and not past it
  EXPECT_EQ(upDown_->Position(), 10);
  EXPECT_EQ(steps_.size(), 2u);
  // Set by the program, so it adds no event: the count below is still 2.
  upDown_->SetPosition(1);
  Click(btPrev);
  EXPECT_EQ(upDown_->Position(), 1);
  EXPECT_EQ(edit_->Text(), "1");
  EXPECT_EQ(steps_.size(), 2u);
}

TEST_F(UpDown, WrapsPastALimitWhenAskedTo) {
  upDown_->SetWrap(true);
  upDown_->SetPosition(10);
  // From 10 a step up goes to 1, and the step down after it back to 10; both count as events.
  Click(btNext);
  EXPECT_EQ(upDown_->Position(), 1);
  Click(btPrev);
  EXPECT_EQ(upDown_->Position(), 10);
  EXPECT_EQ(steps_.size(), 2u);
}

TEST_F(UpDown, UpAndDownInTheEditStepItUnlessArrowKeysAreOff) {
  driver::Focus(*edit_);
  driver::Press(driver::Key::kUp);
  driver::Press(driver::Key::kUp);
  driver::Press(driver::Key::kDown);
  EXPECT_EQ(steps_, (std::vector<Stepped>{{btNext, 4, "4"}, {btNext, 5, "5"}, {btPrev, 4, "4"}}));
  upDown_->SetArrowKeys(false);
  // With the keys off, the position stays at the 4 reached above.
  driver::Press(driver::Key::kUp);
  EXPECT_EQ(upDown_->Position(), 4);
}

TEST_F(UpDown, AnEditLetGoNoLongerStepsIt) {
  // Only the tie is undone: the edit box stays on the form and still takes keys.
  upDown_->SetAssociate(nullptr);
  driver::Focus(*edit_);
  driver::Press(driver::Key::kUp);
  EXPECT_EQ(upDown_->Position(), 3);
  EXPECT_TRUE(steps_.empty());
}

}  // namespace
