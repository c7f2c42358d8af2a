#pragma once

#include <string>

#include "platform/gui/TCanvas.h"
#include "platform/gui/TColor.h"
#include "platform/widgets/TControl.h"

enum TBorderStyle { bsSizeable };

// A top-level window. Its place and size are those of the whole window as designed, with a
// frame of kFrameWidth x kFrameHeight around the client area; children with an alignment
// share the client area (alRight ones at the right edge, full height; alClient the rest).
class TForm : public TWinControl {
 public:
  static constexpr int kFrameWidth = 8, kFrameHeight = 27;

  TForm();
  ~TForm() override;

  // The whole window's place and size.
  void SetBounds(int left, int top, int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetBorderStyle(TBorderStyle style);
  void SetColor(TColor color);
  // The font of the form and of every control on it.
  void SetFont(const TFont& font);
  const TFont& Font() const { return font_; }

  TNotifyEvent OnCreate;
  // Runs OnCreate once the form description is loaded; a failure goes to the application.
  void DoCreate();

  // Lays the aligned children out again in the client area; done on every resize.
  void AlignControls();
  // The controls that Tab visits, in order.
  std::vector<TControl*> TabStops() const;

 private:
  TFont font_;
};
