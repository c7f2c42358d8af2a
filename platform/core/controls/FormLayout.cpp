/*
 * Computes control boxes, the Tab order and bitmap placement as plain arithmetic on values, with
 * no toolkit calls. The functions keep no state. TabCycle's result is what NextTabStop expects as
 * its cycle, and both speak of controls by their index in the caller's list.
 */
#include "platform/core/controls/FormLayout.h"

#include <algorithm>
#include <cstdint>

namespace {

// Walks the tree depth first from the given parent. A control whose chain of parents does not lead
// to -1 is never reached and so is left out of the cycle.
void Visit(const std::vector<TabEntry>& controls, int parent, std::vector<int>& cycle) {
  std::vector<int> children;
  for (int k = 0; k < static_cast<int>(controls.size()); ++k) {
    if (controls[static_cast<size_t>(k)].parent == parent) children.push_back(k);
  }
  std::stable_sort(children.begin(), children.end(), [&](int a, int b) {
    return controls[static_cast<size_t>(a)].tabOrder < controls[static_cast<size_t>(b)].tabOrder;
  });
  for (const int child : children) {
    if (controls[static_cast<size_t>(child)].tabStop) cycle.push_back(child);
    // Children are visited even when the control itself is no stop, so a plain container does not
    // hide the stops inside it.
    Visit(controls, child, cycle);
  }
}

}  // namespace

std::vector<ControlBox> AlignControls(int clientWidth, int clientHeight,
                                      const std::vector<AlignedControl>& controls) {
  std::vector<ControlBox> boxes;
  int clientRight = clientWidth;
  for (const AlignedControl& control : controls) {
    ControlBox box = control.box;
    if (control.align == alRight) {
      clientRight -= box.width;
      box = {clientRight, 0, box.width, clientHeight};
    }
    boxes.push_back(box);
  }
  // A second pass, because the remaining width is known only once all alRight controls are placed.
  // In a client area 300 wide, right-hand controls of 50 and 30 stand at 250 and 220, and an
  // alClient one gets 0 to 220 even if it comes first in the list.
  for (size_t k = 0; k < controls.size(); ++k) {
    if (controls[k].align == alClient) boxes[k] = {0, 0, std::max(0, clientRight), clientHeight};
  }
  return boxes;
}

std::vector<int> TabCycle(const std::vector<TabEntry>& controls) {
  std::vector<int> cycle;
  Visit(controls, -1, cycle);
  return cycle;
}

int NextTabStop(const std::vector<int>& cycle, int current, bool forward) {
  if (cycle.empty()) return -1;
  const auto at = std::find(cycle.begin(), cycle.end(), current);
  if (at == cycle.end()) return forward ? cycle.front() : cycle.back();
  const auto size = static_cast<std::ptrdiff_t>(cycle.size());
  const std::ptrdiff_t index = at - cycle.begin();
  // Going back adds size - 1 instead of subtracting 1, so the remainder never turns negative: from
  // index 0 of 3, (0 + 2) % 3 is 2, the last stop.
  return cycle[static_cast<size_t>((index + (forward ? 1 : size - 1)) % size)];
}

ControlBox BitmapPlace(int controlWidth, int controlHeight, int bitmapWidth, int bitmapHeight,
                       bool center, bool stretch, bool proportional) {
  int width = bitmapWidth, height = bitmapHeight;
  if (stretch && proportional && bitmapWidth > 0 && bitmapHeight > 0) {
    // The width that fits the full height, computed in 64 bits because the product can exceed an
    // int. A 200x200 bitmap in a 100x50 control gives 50, which fits, so it is shown at 50x50; a
    // width over 100 would have made the width the limit instead.
    const int64_t byHeight = int64_t{controlHeight} * bitmapWidth / bitmapHeight;
    if (byHeight <= controlWidth) {
      width = static_cast<int>(byHeight);
      height = controlHeight;
    } else {
      width = controlWidth;
      height = static_cast<int>(int64_t{controlWidth} * bitmapHeight / bitmapWidth);
    }
  } else if (stretch) {
    width = controlWidth;
    height = controlHeight;
  }
  if (!center) return {0, 0, width, height};
  return {(controlWidth - width) / 2, (controlHeight - height) / 2, width, height};
}
