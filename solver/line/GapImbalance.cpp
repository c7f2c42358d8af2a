/*
 * Adds to whole ranges of gaps and finds the nearest gap on either side whose sign ends a row's
 * reach, in logarithmic time. Searches to the right are steered by each node's least, searches to
 * the left by its most. They change nothing in the tree, since pending changes are summed on the
 * way down instead of being pushed to the children.
 */
#include "solver/line/GapImbalance.h"

#include <algorithm>

// A tree over the gaps, each node holding the least and the most imbalance below it. A
// node's pending change applies to all of its range: it is counted in the node's own least and
// most but not in its children's, so a search carries the pending changes of the nodes above
// it down as `carried`.
namespace {
constexpr size_t kNone = static_cast<size_t>(-1);
}

GapImbalance::GapImbalance(const std::vector<int64_t>& imbalance) : gaps_(imbalance.size()) {
  if (gaps_ == 0) return;
  nodes_.resize(4 * gaps_);
  Build(1, 0, gaps_ - 1, imbalance);
}

void GapImbalance::Build(size_t node, size_t low, size_t high,
                         const std::vector<int64_t>& imbalance) {
  if (low == high) {
    nodes_[node].least = nodes_[node].most = imbalance[low];
    return;
  }
  const size_t middle = low + (high - low) / 2;
  Build(2 * node, low, middle, imbalance);
  Build(2 * node + 1, middle + 1, high, imbalance);
  nodes_[node].least = std::min(nodes_[2 * node].least, nodes_[2 * node + 1].least);
  nodes_[node].most = std::max(nodes_[2 * node].most, nodes_[2 * node + 1].most);
}

// Needs at least one gap: with none, `gaps_ - 1` would wrap around and there would be no root to
// read.
void GapImbalance::Add(size_t first, size_t last, int64_t delta) {
  Add(1, 0, gaps_ - 1, first, last, delta);
}

void GapImbalance::Add(size_t node, size_t low, size_t high, size_t first, size_t last,
                       int64_t delta) {
  if (last < low || high < first) return;
  Node& here = nodes_[node];
  if (first <= low && high <= last) {
    here.least += delta;
    here.most += delta;
    here.pending += delta;
    return;
  }
  const size_t middle = low + (high - low) / 2;
  Add(2 * node, low, middle, first, last, delta);
  Add(2 * node + 1, middle + 1, high, first, last, delta);
  // The children do not know of this node's pending change, so it is put back on top: children's
  // leasts of 0 and 2 under a pending -1 give -1.
  here.least = std::min(nodes_[2 * node].least, nodes_[2 * node + 1].least) + here.pending;
  here.most = std::max(nodes_[2 * node].most, nodes_[2 * node + 1].most) + here.pending;
}

size_t GapImbalance::FirstNotAbove(size_t first) const {
  if (first >= gaps_) return gaps_;
  const size_t found = FirstNotAbove(1, 0, gaps_ - 1, first, 0);
  return found == kNone ? gaps_ : found;
}

size_t GapImbalance::FirstNotAbove(size_t node, size_t low, size_t high, size_t first,
                                   int64_t carried) const {
  const Node& here = nodes_[node];
  // `carried` leaves out this node's own pending change, which its least already includes.
  if (high < first || here.least + carried > 0) return kNone;
  if (low == high) return low;
  const size_t middle = low + (high - low) / 2;
  const size_t left = FirstNotAbove(2 * node, low, middle, first, carried + here.pending);
  // The left half can pass the test above and still fail, when its only fitting gap lies before
  // `first`: with imbalances {0, 2, -1} and `first` 1, gap 0 is too early, gap 1 is above 0, and
  // the right half gives gap 2.
  if (left != kNone) return left;
  return FirstNotAbove(2 * node + 1, middle + 1, high, first, carried + here.pending);
}

size_t GapImbalance::AfterLastNotBelow(size_t last) const {
  if (gaps_ == 0) return 0;
  const size_t found = LastNotBelow(1, 0, gaps_ - 1, std::min(last, gaps_ - 1), 0);
  // Gap k ends at place k + 1, so the result is the leftmost place in reach, and 0 means the reach
  // runs to the line's first place.
  return found == kNone ? 0 : found + 1;
}

size_t GapImbalance::LastNotBelow(size_t node, size_t low, size_t high, size_t last,
                                  int64_t carried) const {
  const Node& here = nodes_[node];
  if (last < low || here.most + carried < 0) return kNone;
  if (low == high) return low;
  const size_t middle = low + (high - low) / 2;
  // The right half goes first, so the first hit is the last fitting gap.
  const size_t right = LastNotBelow(2 * node + 1, middle + 1, high, last, carried + here.pending);
  if (right != kNone) return right;
  return LastNotBelow(2 * node, low, middle, last, carried + here.pending);
}
