#pragma once

#include <vector>

// How a control is laid out in its form: where it is put, or which edge it sticks to.
enum TAlign { alNone, alRight, alClient };

struct ControlBox {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const ControlBox&, const ControlBox&) = default;
};

struct AlignedControl {
  TAlign align = alNone;
  ControlBox box;
};

// The boxes of a form's children in a client area of the given size, in the children's order:
// alRight ones stand at the right edge at full height, each with its own width, the first
// outermost; alClient ones take what is left of the client area; the others keep their boxes.
std::vector<ControlBox> AlignControls(int clientWidth, int clientHeight,
                                      const std::vector<AlignedControl>& controls);

// One control in the tab order: its parent (-1 for the form itself), its TabOrder among its
// siblings, and whether Tab stops at it.
struct TabEntry {
  int parent = -1;
  int tabOrder = 0;
  bool tabStop = false;
};

// The controls Tab visits, in order, as indexes into `controls`: siblings by TabOrder (equal
// ones in the order given), each control followed by its own children.
std::vector<int> TabCycle(const std::vector<TabEntry>& controls);

// The stop that Tab (forward) or Shift+Tab leads to from `current`, round the cycle; from a
// control that is no stop, the first or the last one. -1 when there are no stops.
int NextTabStop(const std::vector<int>& cycle, int current, bool forward);

// Where an image control of the given size shows a bitmap: at its own size, or stretched to the
// whole control (keeping its proportions when `proportional`); centred, with the top-left at
// ((control - bitmap) div 2) so that an odd pixel falls to the right or bottom and a larger
// bitmap is cut on both sides, or else at the top-left corner.
ControlBox BitmapPlace(int controlWidth, int controlHeight, int bitmapWidth, int bitmapHeight,
                       bool center, bool stretch, bool proportional);
