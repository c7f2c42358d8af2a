#include "solver/exact/BestWayWalk.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
#include <vector>

#include "solver/arithmetic/BitCast.h"
#include "solver/arithmetic/Distance.h"
#include "solver/arithmetic/ExtendedArithmetic.h"

namespace {

// Where the subtree of the current prefix lies against the incumbent way in lexicographic
// order. A tie wins only for a way before the incumbent.
enum class Order { Before, On, After };

// The columns used so far and the partial total: all that a completion's total depends on.
struct State {
  uint32_t usedColumns;
  uint64_t partialBits;
  friend bool operator==(const State&, const State&) = default;
};

struct StateHash {
  size_t operator()(const State& state) const {
    return std::hash<uint64_t>()(state.partialBits * 0x9E3779B97F4A7C15u ^ state.usedColumns);
  }
};

// Enough for the walk's worst cases (totals that differ by rounding alone), at most about 32 MB.
constexpr size_t kMaxSettled = size_t{1} << 19;
constexpr size_t kVisitsBeforeSettling = 4096;

// Columns past the 32nd have no bit; walks that wide keep no states.
uint32_t ColumnBit(size_t column) {
  return column < 32 ? uint32_t{1} << column : 0;
}

class Walk {
 public:
  Walk(const TLenMatr& lenMatr, const AssignmentSolution& start)
      : len_(lenMatr),
        n_(lenMatr.size()),
        reduced_(n_, std::vector<double>(n_)),
        path_(n_),
        used_(n_, 0),
        order_(n_ + 1, Order::On),
        bestWay_(start.way),
        best_(WayLength(start.way, lenMatr)) {
    DoubleWord dualTotal = 0.0;
    for (size_t i = 0; i < n_; ++i) {
      dualTotal += start.rowPotential[i] + start.columnPotential[i];
      const double u = start.rowPotential[i].ToDouble();
      for (size_t j = 0; j < n_; ++j) {
        reduced_[i][j] = len_[i][j] - u - start.columnPotential[j].ToDouble();
      }
    }
    // The walk keeps the reduced costs and their sums in double precision, fast enough for a
    // node's every step: each reduced cost takes four roundings of 2^-53 (the two potentials
    // and two subtractions) and each addition one, over the magnitudes that the bound counts
    // 2^-64 for, so the same bound 2^11 times wider covers them.
    dualLessBound_ = dualTotal - Ldexp(ReducedCostErrorBound(lenMatr, start), 11);
    SetBestOverShrink();
  }

  TWayArr Run() {
    Visit(0, 0.0, 0.0);
    return bestWay_;
  }

 private:
  bool CannotWin(double bound, Order order) const {
    return bound > best_ || (bound == best_ && order == Order::After);
  }

  void Visit(size_t depth, double partial, double reducedPartial) {
    const Order order = order_[depth];
    if (depth == n_) {
      if (partial < best_ || (partial == best_ && order == Order::Before)) TakeIncumbent(partial);
      return;
    }
    if (CannotWin(partial, order)) return;
    if (n_ - depth >= 3 && BoundsRuleOut(depth, partial, reducedPartial, order)) return;
    const State state{usedColumns_, BitCast<uint64_t>(partial)};
    // Only a walk that has gone on for a while keeps states: most walks end long before.
    const bool settles =
        ++visits_ > kVisitsBeforeSettling && depth >= 1 && n_ - depth >= 2 && n_ <= 32;
    if (settles) {
      const auto settled = settled_.find(state);
      if (settled != settled_.end() && CannotWin(settled->second, order)) return;
    }
    for (size_t c = 0; c < n_; ++c) {
      if (used_[c]) continue;
      order_[depth + 1] = ChildOrder(depth, c);
      path_[depth] = static_cast<int32_t>(c);
      used_[c] = 1;
      usedColumns_ |= ColumnBit(c);
      Visit(depth + 1, AddRounded(partial, len_[depth][c]), reducedPartial + reduced_[depth][c]);
      usedColumns_ &= ~ColumnBit(c);
      used_[c] = 0;
    }
    // Every completion of this state has now been measured or ruled out against an incumbent
    // no better than best_, so none totals less than best_. The same columns used up to the
    // same partial total, reached again by another prefix, have the same completions.
    if (settles && settled_.size() < kMaxSettled) settled_.emplace(state, best_);
  }

  Order ChildOrder(size_t depth, size_t column) const {
    if (order_[depth] != Order::On) return order_[depth];
    const size_t incumbent = static_cast<size_t>(bestWay_[depth]);
    if (column < incumbent) return Order::Before;
    return column == incumbent ? Order::On : Order::After;
  }

  void TakeIncumbent(double total) {
    best_ = total;
    SetBestOverShrink();
    for (size_t i = 0; i < n_; ++i) bestWay_[i] = path_[i];
    // The walk now stands on the incumbent: every node on the current path contains it.
    for (Order& order : order_) order = Order::On;
  }

  // Two lower bounds on every completion's computed total: the partial total with each
  // remaining row's least distance to an unused column folded in the same order (rounding is
  // monotone), and the dual bound of the potentials, shrunk by the worst rounding.
  bool BoundsRuleOut(size_t depth, double partial, double reducedPartial, Order order) const {
    double fold = partial;
    double dual = reducedPartial;
    for (size_t i = depth; i < n_; ++i) {
      double leastLength = std::numeric_limits<double>::infinity();
      double leastReduced = std::numeric_limits<double>::infinity();
      for (size_t j = 0; j < n_; ++j) {
        if (used_[j]) continue;
        if (len_[i][j] < leastLength) leastLength = len_[i][j];
        if (reduced_[i][j] < leastReduced) leastReduced = reduced_[i][j];
      }
      fold = AddRounded(fold, leastLength);
      dual += leastReduced;
    }
    if (CannotWin(fold, order)) return true;
    return dualLessBound_ + dual > bestOverShrink_;
  }

  // A computed total is at least the exact sum of its distances times (1 - 2^-52)^N, so a dual
  // bound above best_ / (1 - (N + 1) 2^-52), that rounded up, rules a subtree out.
  void SetBestOverShrink() {
    const double shrink = 1.0 - static_cast<double>(n_ + 1) * std::ldexp(1.0, -52);
    bestOverShrink_ = std::nextafter(best_ / shrink, std::numeric_limits<double>::infinity());
  }

  const TLenMatr& len_;
  size_t n_;
  std::vector<std::vector<double>> reduced_;
  DoubleWord dualLessBound_ = 0.0;  // the potentials' sum less the bound on all rounding
  double bestOverShrink_ = 0.0;
  std::vector<int32_t> path_;
  std::vector<char> used_;
  uint32_t usedColumns_ = 0;
  size_t visits_ = 0;
  // A lower bound on every completion's total, for states whose subtree has been walked.
  std::unordered_map<State, double, StateHash> settled_;
  std::vector<Order> order_;
  TWayArr bestWay_;
  double best_;
};

}  // namespace

TWayArr LexFirstWayByWalk(const TLenMatr& lenMatr, const AssignmentSolution& start) {
  if (lenMatr.empty()) return {};
  return Walk(lenMatr, start).Run();
}
