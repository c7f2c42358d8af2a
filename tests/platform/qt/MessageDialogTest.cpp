#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>

#include "platform/qt/HeldKeys.h"
#include "platform/qt/MessageDialog.h"
#include "platform/widgets/MessageBoxes.h"

namespace {

// The boxes on the screen, each inspected once it is up and then closed, whatever the
// inspection found, so that a failing test never waits for a person.
class ScreenBoxes : public testing::Test {
 protected:
  template <class Inspect>
  void WhenUp(Inspect inspect) {
    QTimer::singleShot(0, [this, inspect] {
      QWidget* box = QApplication::activeModalWidget();
      inspected_ = box != nullptr;
      if (!box) return;
      inspect(*box);
      if (QApplication::activeModalWidget() == box) box->close();
    });
  }
  ScreenMessageBoxes boxes_;
  bool inspected_ = false;
};

TEST_F(ScreenBoxes, MessageDialogHasOneDefaultOkButtonNoIconAndIsCentred) {
  WhenUp([](QWidget& box) {
    EXPECT_EQ(box.windowTitle(), "Caption");
    EXPECT_TRUE(box.isModal());
    const auto buttons = box.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), "OK");
    EXPECT_TRUE(buttons[0]->isDefault());
    for (const QLabel* label : box.findChildren<QLabel*>())
      EXPECT_TRUE(label->pixmap().isNull()) << "no icon";
    EXPECT_LE((box.frameGeometry().center() - ScreenArea().center()).manhattanLength(), 2);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible()) << "Enter closes it";
  });
  boxes_.ShowMessage("Caption", "отрезки для минимальной суммы 1-1;");
  EXPECT_TRUE(inspected_);
}

// The Enter that pressed "Ввести" may still be held when the box opens. Its repeats come
// flagged as repeats, or from the display server as a release and a press of one time that the
// toolkit did not flag (it looks for the press only among the events it has already read):
// neither closes the box, however late they are handled; a fresh press after the release does.
TEST_F(ScreenBoxes, AHeldEnterDoesNotCloseTheDialog) {
  constexpr unsigned kEnterCode = 36;
  uint32_t time = 1000;
  // A press or release as the display server sends it, with the toolkit's repeat flag.
  const auto send = [&time](QWidget* to, QEvent::Type type, bool flagged, bool sameTime) {
    if (!sameTime) time += 40;
    if (type == QEvent::KeyPress) {
      DisplayKeyRepeats().Press(kEnterCode, time);
    } else {
      DisplayKeyRepeats().Release(kEnterCode, time);
    }
    QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, kEnterCode, 0, 0, QString("\r"), flagged);
    key.setTimestamp(time);
    QSpontaneKeyEvent::setSpontaneous(&key);
    QApplication::instance()->notify(to, &key);
    QApplication::processEvents();
  };
  QPushButton solve;
  send(&solve, QEvent::KeyPress, false, false);  // the press that solved
  WhenUp([&send](QWidget& box) {
    // Where the keyboard's repeats go: the OK button, which has the focus and a press clicks,
    // or the box's window.
    QWidget* ok = box.findChild<QPushButton*>();
    ASSERT_TRUE(ok);
    for (QWidget* to : {ok, &box}) {
      for (const bool flagged : {true, false}) {
        send(to, QEvent::KeyRelease, flagged, false);
        send(to, QEvent::KeyPress, flagged, true);
      }
    }
    EXPECT_TRUE(box.isVisible()) << "a repeat of the Enter that solved";
    send(ok, QEvent::KeyRelease, false, false);
    send(ok, QEvent::KeyPress, false, false);
    EXPECT_FALSE(box.isVisible()) << "a fresh Enter closes it";
  });
  boxes_.ShowMessage("Caption", "text");
  EXPECT_TRUE(inspected_);
}

// As a standard message box: an alert named by its caption, telling its message, with the
// focus on OK.
TEST_F(ScreenBoxes, BothBoxesAreAlertsWithTheFocusOnOk) {
  for (const bool error : {false, true}) {
    inspected_ = false;
    WhenUp([](QWidget& box) {
      QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
      ASSERT_NE(alert, nullptr);
      EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
      EXPECT_EQ(alert->text(QAccessible::Name).toStdString(), "Redblue");
      EXPECT_EQ(alert->text(QAccessible::Description).toStdString(), "Cannot open file 1.bmp.");
      EXPECT_EQ(box.focusWidget(), box.findChild<QPushButton*>());
    });
    if (error) {
      boxes_.ShowError("Redblue", "Cannot open file 1.bmp.");
    } else {
      boxes_.ShowMessage("Redblue", "Cannot open file 1.bmp.");
    }
    EXPECT_TRUE(inspected_) << error;
  }
}

TEST_F(ScreenBoxes, ErrorBoxHasTheErrorIconAndOneOkButton) {
  WhenUp([](QWidget& box) {
    EXPECT_EQ(box.windowTitle(), "Redblue");
    bool icon = false, text = false;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
      icon |= !label->pixmap().isNull();
      text |= label->text() == "Cannot open file 1.bmp.";
    }
    EXPECT_TRUE(icon);
    EXPECT_TRUE(text);
    EXPECT_EQ(box.findChildren<QPushButton*>().size(), 1);
  });
  boxes_.ShowError("Redblue", "Cannot open file 1.bmp.");
  EXPECT_TRUE(inspected_);
}

TEST_F(ScreenBoxes, BothBoxesAreTransientForTheWindowInUse) {
  QWidget window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (const bool error : {false, true}) {
    inspected_ = false;
    WhenUp([&window](QWidget& box) {
      EXPECT_EQ(box.parentWidget(), &window);
      ASSERT_NE(box.windowHandle(), nullptr);
      EXPECT_EQ(box.windowHandle()->transientParent(), window.windowHandle());
    });
    if (error) {
      boxes_.ShowError("Redblue", "text");
    } else {
      boxes_.ShowMessage("Redblue", "text");
    }
    EXPECT_TRUE(inspected_) << error;
  }
}

QString Without(QString text, const QString& characters) {
  for (const QChar c : characters) text.remove(c);
  return text;
}

QString PairListOf100() {
  QString pairs;
  for (int i = 1; i <= 100; ++i) pairs += QString("%1-%2;").arg(i).arg(101 - i);
  return "отрезки для минимальной суммы " + pairs;
}

struct WrapCase {
  const char* name;
  MessageDialog::Kind kind;
  QString message;
};

class LongMessage : public testing::TestWithParam<WrapCase> {};

// Every character shows, on lines no wider than half the screen, and all of it can be reached
// (by scrolling where the message is taller than the screen).
TEST_P(LongMessage, WrapsWithinHalfTheScreenAndLosesNothing) {
  const WrapCase& c = GetParam();
  MessageDialog box(nullptr, c.kind, "Redblue", c.message);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const QLabel& label = *box.MessageLabel();
  const int halfScreen = ScreenArea().width() / 2;
  EXPECT_LE(label.width(), halfScreen);
  EXPECT_GT(label.text().count('\n'), 0) << "more than one line";
  for (const QString& line : label.text().split('\n'))
    EXPECT_LE(label.fontMetrics().horizontalAdvance(line), label.width()) << line.toStdString();
  EXPECT_EQ(Without(label.text(), " \n"), Without(c.message, " "));
  EXPECT_LE(box.frameGeometry().height(), ScreenArea().height());
  const QScrollArea& area = *box.MessageArea();
  EXPECT_TRUE(box.rect().contains(area.geometry()));
  const int hidden = label.height() - area.viewport()->height();
  EXPECT_EQ(area.verticalScrollBar()->maximum(), std::max(0, hidden)) << "all of it reachable";
}

// A pair list breaks between pairs, after a ";", never inside a number.
TEST(PairListBox, BreaksOnlyAfterASemicolon) {
  MessageDialog box(nullptr, MessageDialog::kMessage, "Redblue", PairListOf100());
  const QStringList lines = box.MessageLabel()->text().split('\n');
  ASSERT_GT(lines.size(), 1);
  for (const QString& line : lines) EXPECT_TRUE(line.endsWith(';')) << line.toStdString();
  for (qsizetype i = 1; i < lines.size(); ++i)
    EXPECT_TRUE(lines[i].front().isDigit()) << lines[i].toStdString();
}

const WrapCase kLongMessages[] = {
    {"PairListOf100", MessageDialog::kMessage, PairListOf100()},
    {"CellTextOf10000Characters", MessageDialog::kError,
     "'" + QString(10000, '7') + "' is not a valid integer value."},
    {"ManyWords", MessageDialog::kMessage, QString("слово ").repeated(400).trimmed()},
};

INSTANTIATE_TEST_SUITE_P(Boxes, LongMessage, testing::ValuesIn(kLongMessages),
                         [](const testing::TestParamInfo<WrapCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(MessageDialogKeys, CtrlCCopiesTheCaptionAndTheMessageAsOneLineEach) {
  const QString message = PairListOf100();
  for (const auto kind : {MessageDialog::kMessage, MessageDialog::kError}) {
    QApplication::clipboard()->clear();
    MessageDialog box(nullptr, kind, "Redblue", message);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Redblue\n" + message + "\n");
    EXPECT_TRUE(box.isVisible()) << "copying does not close it";
  }
}

// A cell of 10 MB: the box lays out a bounded part at once, says how long the rest is, and
// Ctrl+C still copies all of it.
TEST(MessageDialogKeys, AHugeMessageShowsItsStartAndCopiesWhole) {
  const QString message = "'" + QString(10485760, '7') + "' is not a valid integer value.";
  QApplication::clipboard()->clear();
  MessageDialog box(nullptr, MessageDialog::kError, "Redblue", message);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_TRUE(box.MessageLabel()->text().endsWith("... (10,485,792 characters)"));
  EXPECT_LE(box.frameGeometry().height(), ScreenArea().height());
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "Redblue\n" + message + "\n");
}

}  // namespace
