/*
 * Makes the form afresh for a test and gives short ways to drive it and to read back its table,
 * picture, focus and message boxes. Open comes first: the helpers that reach the window go through
 * form_, which is null until then. What the window reports gathers in the shared Boxes() record,
 * which SetUp empties and OnlyError reads, so a test that expects a second error clears the record
 * in between.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/BackgroundDirectory.h"
#include "tests/support/RecordingBoxes.h"
#include "tests/support/WindowDriver.h"
#include "ui/Unit1.h"

inline constexpr uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kGreen = 0xFF008000u,
                          kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;

using Cells = std::vector<std::string>;

// The main window as the program makes it, in a directory of its own with a white 1.bmp.
class MainWindow : public testing::Test {
 protected:
  void SetUp() override { Boxes().shown.clear(); }
  void TearDown() override { Boxes().onMessage = nullptr; }

  TForm1& Open() {
    // The old form is destroyed before the next is built, so a test that opens twice never has two
    // windows at once.
    form_.reset();
    form_ = std::make_unique<TForm1>();
    form_->DoCreate();
    EXPECT_TRUE(driver::Show(*form_));
    return *form_;
  }
  void Step(TUDBtnType button) { driver::ClickArrow(*form_->UpDown1, button); }
  void Solve() { driver::Click(*form_->Button1); }
  // Types into a cell as a user does: the first key opens the editor, the rest go into it.
  void TypeIntoCell(int col, int row, const std::string& text) {
    driver::Focus(*form_->StringGrid1);
    form_->StringGrid1->SetCurrentCell(col, row);
    driver::Type(text);
  }
  void PressIn(TControl& control, driver::Key key) {
    driver::Focus(control);
    driver::Press(key);
  }
  static ControlBox Box(const TControl& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
  }
  // Which of the window's controls has the focus, by name.
  std::string Focused() const {
    const std::pair<const TControl*, const char*> controls[] = {
        {form_->LabeledEdit1, "LabeledEdit1"},
        {form_->StringGrid1, "StringGrid1"},
        {form_->Button1, "Button1"},
        {form_->UpDown1, "UpDown1"}};
    for (const auto& [control, name] : controls)
      if (driver::HasFocus(*control)) return name;
    return "(none)";
  }
  uint32_t Pixel(int x, int y) { return form_->Image1->Picture().Bitmap().Pixels().At(x, y); }
  // The plane's origin is bitmap pixel (200, 200) and its y grows upwards: (-60, 40) is pixel
  // (140, 160).
  uint32_t PixelOf(int x, int y) { return Pixel(x + 200, 200 - y); }
  int CountPixels(uint32_t colour) {
    const PixelBuffer& image = form_->Image1->Picture().Bitmap().Pixels();
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) count += image.At(x, y) == colour;
    return count;
  }
  std::vector<std::string> Row(int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < 5; ++col) cells.push_back(form_->StringGrid1->Cells(col, row));
    return cells;
  }
  std::string OnlyError() {
    EXPECT_EQ(Boxes().shown.size(), 1u);
    // EXPECT_EQ lets the test go on, so the size is tested again before the first box is read.
    if (Boxes().shown.size() != 1 || Boxes().shown[0].kind != RecordingBoxes::Shown::kError)
      return "(no error box)";
    return Boxes().shown[0].text;
  }

  // Declared before form_, so the directory is there before a form is made and outlives it.
  BackgroundDirectory directory_{
      "ui-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name())};
  std::unique_ptr<TForm1> form_;
};
