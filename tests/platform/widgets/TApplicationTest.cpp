/*
 * Checks how the application object turns exceptions and messages into boxes, and how the real
 * boxes look and close. The first fixture reads what Boxes() recorded, so nothing opens on the
 * screen. The second opens real modal boxes, whose calls block until they close; its checks are
 * therefore queued with WhenUp before the box is opened, and the queued code also presses the
 * closing key.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <new>

#include "RecordingBoxes.h"
#include "TApplication.h"
#include "core/Failure.h"

namespace {

class ApplicationObject : public testing::Test {
 protected:
  // The record is shared by the tests, so what an earlier one showed must go first.
  void SetUp() override { Boxes().shown.clear(); }
  std::string ShownError() {
    EXPECT_EQ(Boxes().shown.size(), 1u);
    // EXPECT does not stop the test, so this keeps the reads of shown[0] off an empty list.
    if (Boxes().shown.empty()) return "(nothing shown)";
    EXPECT_EQ(Boxes().shown[0].kind, RecordingBoxes::Shown::kError);
    EXPECT_EQ(Boxes().shown[0].caption.toStdString(), Application->Title());
    return Boxes().shown[0].text.toStdString();
  }
};

TEST_F(ApplicationObject, TitleComesFromTheProgramFile) {
  EXPECT_EQ(Application->Title(), "Platform_widgets_tests");
}

TEST_F(ApplicationObject, ShowsAFailureWithAFullStop) {
  // The failure's text has no full stop at its end; the box adds one.
  Application->RunHandler([] { throw Failure("'x' is not a valid integer value"); });
  EXPECT_EQ(ShownError(), "'x' is not a valid integer value.");
}

TEST_F(ApplicationObject, ShowsAnAllocationFailureAsOutOfMemory) {
  Application->RunHandler([] { throw std::bad_alloc(); });
  EXPECT_EQ(ShownError(), "Out of memory.");
}

TEST_F(ApplicationObject, ShowsOtherStandardFailuresByTheirText) {
  // A text from another standard exception is shown as it is: the one ending in "!" gets no full
  // stop.
  Application->RunHandler([] { throw std::runtime_error("disk on fire!"); });
  EXPECT_EQ(ShownError(), "disk on fire!");
}

TEST_F(ApplicationObject, AHandlerThatEndsWellShowsNothing) {
  bool ran = false;
  Application->RunHandler([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Boxes().shown.empty());
}

TEST_F(ApplicationObject, ShowMessageUsesTheMessageDialog) {
  ShowMessage("отрезки для минимальной суммы 1-1;");
  ASSERT_EQ(Boxes().shown.size(), 1u);
  EXPECT_EQ(Boxes().shown[0].kind, RecordingBoxes::Shown::kMessage);
  EXPECT_EQ(Boxes().shown[0].caption.toStdString(), Application->Title());
  EXPECT_EQ(Boxes().shown[0].text.toStdString(), "отрезки для минимальной суммы 1-1;");
}

// The boxes on the screen, each closed by a key once it is up.
class ScreenBoxes : public testing::Test {
 protected:
  template <class Inspect>
  void WhenUp(Inspect inspect) {
    // A timer of 0 ms fires once an event loop runs, which here is the box's own. The check is
    // copied into the timer, but what it captured by reference must live until the box closes.
    QTimer::singleShot(0, [inspect] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      inspect(*box);
    });
  }
  ScreenMessageBoxes boxes_;
};

TEST_F(ScreenBoxes, MessageDialogHasOneDefaultOkButtonAndNoIcon) {
  const QString text = QString("отрезки для минимальной суммы ") + QString("1-2;").repeated(300);
  // Shows that the check ran; without it, a check that was never called would pass unnoticed.
  bool inspected = false;
  WhenUp([&](QWidget& box) {
    inspected = true;
    EXPECT_EQ(box.windowTitle(), "Caption");
    EXPECT_TRUE(box.isModal());
    const auto buttons = box.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), "OK");
    EXPECT_TRUE(buttons[0]->isDefault());
    for (const QLabel* label : box.findChildren<QLabel*>()) {
      EXPECT_TRUE(label->pixmap().isNull()) << "no icon";
      if (label->text() == text) {
        EXPECT_TRUE(label->wordWrap());
        EXPECT_LE(label->width(), box.screen()->availableGeometry().width() / 2);
      }
    }
    // Horizontal and vertical distance together may be 2 pixels, which leaves room for the
    // rounding of odd sizes.
    EXPECT_LE((box.frameGeometry().center() - box.screen()->availableGeometry().center())
                  .manhattanLength(),
              2)
        << "centred on the screen";
    // Ends the box's loop; until then ShowMessage below does not return.
    QTest::keyClick(&box, Qt::Key_Return);
  });
  boxes_.ShowMessage("Caption", text);
  EXPECT_TRUE(inspected);
}

TEST_F(ScreenBoxes, MessageDialogClosesOnEscape) {
  WhenUp([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  boxes_.ShowMessage("Caption", "text");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ScreenBoxes, ErrorBoxHasTheErrorIconAndOneOkButton) {
  bool inspected = false;
  WhenUp([&](QWidget& box) {
    inspected = true;
    // Gives null when the box is of another class, so the next line stops the check before it is
    // used.
    auto* messageBox = qobject_cast<QMessageBox*>(&box);
    ASSERT_NE(messageBox, nullptr);
    EXPECT_EQ(messageBox->windowTitle(), "Redblue");
    EXPECT_EQ(messageBox->text(), "Cannot open file 1.bmp.");
    EXPECT_EQ(messageBox->icon(), QMessageBox::Critical);
    EXPECT_EQ(messageBox->buttons().size(), 1);
    QTest::keyClick(messageBox, Qt::Key_Return);
  });
  boxes_.ShowError("Redblue", "Cannot open file 1.bmp.");
  EXPECT_TRUE(inspected);
}

}  // namespace
