#pragma once

#include <string>
#include <vector>

class TControl;

// One line of a popup menu: the item's text, and its short cut's as it is shown beside it.
struct MenuLine {
  std::string caption;
  std::string shortCut;
};

// The toolkit's popup menu over `control`, at (x, y) of its widget, modal: the index of the
// line chosen, or -1 when the menu was closed without a choice.
int ChooseFromPopupMenu(const std::vector<MenuLine>& lines, TControl& control, int x, int y);
