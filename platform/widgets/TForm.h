#pragma once

#include <QWidget>
#include <string>

#include "platform/gui/TCanvas.h"
#include "platform/gui/TColor.h"
#include "platform/widgets/TControl.h"
#include "platform/widgets/TObject.h"

enum TBorderStyle { bsSizeable };

// A top-level window. Its place and size are those of the whole window as designed, with a
// frame of kFrameWidth x kFrameHeight around the client area; children with an alignment
// share the client area (alRight ones at the right edge, full height; alClient the rest).
class TForm : public QWidget {
 public:
  static constexpr int kFrameWidth = 8, kFrameHeight = 27;

  TForm() = default;

  void SetBounds(int left, int top, int width, int height);
  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetBorderStyle(TBorderStyle style);
  void SetColor(TColor color);
  // The font of the form and of every control on it.
  void SetFont(const TFont& font);

  TNotifyEvent OnCreate;
  // Runs OnCreate once the form description is loaded; a failure goes to the application.
  void DoCreate();

  // Lays the aligned children out again; done on every resize.
  void AlignControls();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ChainTabOrder();
};
