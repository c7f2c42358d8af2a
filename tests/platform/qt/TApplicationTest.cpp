/*
 * Checks how the global Application runs a handler and reports what it throws. RunHandler catches
 * the exception, and its text reaches the message boxes, which here are recording ones that the
 * tests read back through Boxes(). That record is shared by the tests, so the fixture empties it
 * before each. Follow-ups set from inside a handler are checked by the order and number of their
 * runs.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <new>
#include <string>
#include <vector>

#include "platform/core/Failure.h"
#include "platform/widgets/TApplication.h"
#include "tests/support/RecordingBoxes.h"

namespace {

class ApplicationObject : public testing::Test {
 protected:
  void SetUp() override { Boxes().shown.clear(); }
  // Expects exactly one box, an error captioned with the program's title, and returns its text.
  // The placeholder for an empty record keeps the element access below from running on nothing.
  std::string ShownError() {
    EXPECT_EQ(Boxes().shown.size(), 1u);
    if (Boxes().shown.empty()) return "(nothing shown)";
    EXPECT_EQ(Boxes().shown[0].kind, RecordingBoxes::Shown::kError);
    EXPECT_EQ(Boxes().shown[0].caption, Application->Title());
    return Boxes().shown[0].text;
  }
};

TEST_F(ApplicationObject, TitleComesFromTheProgramFile) {
  EXPECT_EQ(Application->Title(), "Platform_qt_tests");
}

TEST_F(ApplicationObject, ShowsAFailureWithAFullStop) {
  Application->RunHandler([] { throw Failure("'x' is not a valid integer value"); });
  EXPECT_EQ(ShownError(), "'x' is not a valid integer value.");
}

TEST_F(ApplicationObject, ShowsAnAllocationFailureAsOutOfMemory) {
  Application->RunHandler([] { throw std::bad_alloc(); });
  EXPECT_EQ(ShownError(), "Out of memory.");
}

// The '!' sorts below '.', so no full stop is added to this text.
TEST_F(ApplicationObject, ShowsOtherStandardFailuresByTheirText) {
  Application->RunHandler([] { throw std::runtime_error("disk on fire!"); });
  EXPECT_EQ(ShownError(), "disk on fire!");
}

TEST_F(ApplicationObject, AHandlerThatEndsWellShowsNothing) {
  bool ran = false;
  Application->RunHandler([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Boxes().shown.empty());
}

// A failing handler's follow-up runs once its error box has been shown; one that ends well
// leaves none behind, and a handler run inside another keeps its follow-up to itself.
TEST_F(ApplicationObject, RunsAFailedHandlersFollowUpAfterItsBox) {
  // The inner handler sets its own follow-up and ends well, so that one is dropped without
  // replacing the outer one. The outer handler then throws, and only "outer" is recorded.
  std::vector<std::string> steps;
  const auto followUp = [&steps](const char* name) {
    Application->SetFailureFollowUp([&steps, name] { steps.push_back(name); });
  };
  Application->RunHandler([&] {
    followUp("outer");
    Application->RunHandler([&] { followUp("inner, which ends well"); });
    throw Failure("bad");
  });
  // An empty handler run afterwards shows that the follow-up was used up: a second run would add
  // another "outer" to the steps.
  Application->RunHandler([] {});
  EXPECT_EQ(steps, std::vector<std::string>{"outer"});
  EXPECT_EQ(ShownError(), "bad.");
  // A follow-up set by a handler that does not throw is never run, so the count stays at 1.
  Application->RunHandler([&] { followUp("ends well"); });
  EXPECT_EQ(steps.size(), 1u);
}

TEST_F(ApplicationObject, ShowMessageUsesTheMessageDialog) {
  ShowMessage("отрезки для минимальной суммы 1-1;");
  ASSERT_EQ(Boxes().shown.size(), 1u);
  EXPECT_EQ(Boxes().shown[0].kind, RecordingBoxes::Shown::kMessage);
  EXPECT_EQ(Boxes().shown[0].caption, Application->Title());
  EXPECT_EQ(Boxes().shown[0].text, "отрезки для минимальной суммы 1-1;");
}

}  // namespace
