#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/controls/ShortCut.h"
#include "platform/widgets/TObject.h"

class TControl;

// One command of a menu: its text, the key that runs it from anywhere in the window, and what
// it does.
class TMenuItem : public TObject {
 public:
  void SetCaption(const std::string& caption) { caption_ = caption; }
  const std::string& Caption() const { return caption_; }
  void SetShortCut(TShortCut shortCut) { shortCut_ = shortCut; }
  TShortCut ShortCut() const { return shortCut_; }

  TNotifyEvent OnClick;
  // What choosing it does: OnClick, run through the application object.
  void Click();

 private:
  std::string caption_;
  TShortCut shortCut_;
};

// The menu that a control shows when a context menu is asked for on it (a right click, the
// Menu key, Shift+F10); its items' short cuts work anywhere in the window (TForm::IsShortCut).
class TPopupMenu : public TObject {
 public:
  // A new item at the end, owned by the menu.
  TMenuItem* NewItem();
  std::vector<TMenuItem*> Items() const;

  // Shows the menu at (x, y) of the control and, once it has closed, runs the item chosen.
  void Popup(TControl& control, int x, int y);
  // Runs the item with this short cut; false when none has it.
  bool IsShortCut(TShortCut key);

 private:
  std::vector<std::unique_ptr<TMenuItem>> items_;
};
