// What only the Qt backend shows of the main window: its widgets' own properties.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTest>
#include <QToolButton>

#include "platform/widgets/TApplication.h"
#include "tests/support/QtControls.h"
#include "tests/ui/MainWindowTest.h"

namespace {

TEST_F(MainWindow, TheLabelStandsAboveTheBoxAndTheButtonIsNoDefault) {
  TForm1& form = Open();
  const QLabel* label = Q(form.LabeledEdit1)->Label();
  EXPECT_EQ(label->pos(), QPoint(8, 24 - 3 - label->height()));
  EXPECT_FALSE(Q(form.Button1)->isDefault());
  EXPECT_FALSE(Q(form.Button1)->autoDefault());
}

// Holding an arrow down repeats its click (the arrow's auto-repeat, timed by the toolkit), and
// each repeated click is one step that runs the handler once.
TEST_F(MainWindow, HoldingAnArrowRepeatsTheStepOnePerRepeat) {
  TForm1& form = Open();
  for (const TUDBtnType button : {btNext, btPrev}) {
    EXPECT_TRUE(Q(form.UpDown1)->Arrow(button)->autoRepeat()) << button;
  }
  QToolButton* up = Q(form.UpDown1)->Arrow(btNext);
  for (int repeat = 1; repeat <= 5; ++repeat) {
    emit up->clicked();  // what each repeat of a held arrow sends
    EXPECT_EQ(form.UpDown1->Position(), 3 + repeat);
    EXPECT_EQ(form.StringGrid1->RowCount(), 3 + repeat + 1) << "the handler ran";
    EXPECT_EQ(form.StringGrid1->Cells(0, 3 + repeat), std::to_string(3 + repeat));
  }
  EXPECT_EQ(form.LabeledEdit1->Text(), "8");
}

TEST_F(MainWindow, ThePictureIsTheSameUnderADarkColourScheme) {
  const QPalette standard = QApplication::palette();
  Open();
  Solve();
  const PixelBuffer usual = form_->Image1->Picture().Bitmap().Pixels();
  QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
  dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
  QApplication::setPalette(dark);
  Open();
  Solve();
  const PixelBuffer underDark = form_->Image1->Picture().Bitmap().Pixels();
  const QColor controlsText = Q(form_.get())->palette().color(QPalette::WindowText);
  QApplication::setPalette(standard);
  EXPECT_EQ(underDark, usual);
  EXPECT_EQ(controlsText, QColor(0xEE, 0xEE, 0xEE)) << "the controls follow the scheme";
}

// What a screen reader asks of the controls that Qt does not know of itself.
TEST_F(MainWindow, ScreenReadersAreToldNAsASpinButtonAndThePlaneAsAPicture) {
  TForm1& form = Open();
  QAccessibleInterface* n = QAccessible::queryAccessibleInterface(Q(form.LabeledEdit1));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->role(), QAccessible::SpinBox);
  EXPECT_EQ(n->text(QAccessible::Name), "N");
  QAccessibleValueInterface* value = n->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 3);
  EXPECT_EQ(value->minimumValue().toInt(), 1);
  EXPECT_EQ(value->maximumValue().toInt(), 100);
  Step(btNext);
  EXPECT_EQ(value->currentValue().toInt(), 4) << "the value follows the steps";
  EXPECT_EQ(n->text(QAccessible::Value), "4");

  QAccessibleInterface* plane = QAccessible::queryAccessibleInterface(Q(form.Image1));
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->role(), QAccessible::Graphic);
  EXPECT_EQ(plane->text(QAccessible::Name), "Координатная плоскость");
  EXPECT_EQ(plane->text(QAccessible::Description), "") << "nothing drawn yet";
  Step(btPrev);
  Solve();
  EXPECT_TRUE(plane->text(QAccessible::Description)
                  .endsWith("синяя 3: (60, 40)\n1-3: 120.0\n2-1: 63.2\n3-2: 50.0"))
      << plane->text(QAccessible::Description).toStdString();
}

}  // namespace
