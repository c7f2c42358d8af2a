#include "BestWayWalk.h"

#include <cmath>
#include <limits>
#include <vector>

#include "ExtendedArithmetic.h"

namespace {

// Where the subtree of the current prefix lies against the incumbent way in lexicographic
// order. A tie wins only for a way before the incumbent.
enum class Order { Before, On, After };

class Walk {
 public:
  Walk(const TLenMatr& lenMatr, const AssignmentSolution& start)
      : len_(lenMatr),
        n_(lenMatr.size()),
        reduced_(n_, std::vector<long double>(n_)),
        path_(n_),
        used_(n_, 0),
        order_(n_ + 1, Order::On),
        bestWay_(start.way),
        best_(WayLength(start.way, lenMatr)) {
    dualTotal_ = 0.0L;
    for (size_t i = 0; i < n_; ++i) {
      dualTotal_ += start.rowPotential[i] + start.columnPotential[i];
      for (size_t j = 0; j < n_; ++j) {
        reduced_[i][j] = len_[i][j] - start.rowPotential[i] - start.columnPotential[j];
      }
    }
    errorBound_ = ReducedCostErrorBound(lenMatr, start);
    // A computed total is at least the exact sum of its distances times (1 - 2^-52)^N.
    shrink_ = 1.0L - static_cast<long double>(n_ + 1) * std::ldexp(1.0L, -52);
  }

  TWayArr Run() {
    Visit(0, 0.0, 0.0L);
    return bestWay_;
  }

 private:
  bool CannotWin(double bound, Order order) const {
    return bound > best_ || (bound == best_ && order == Order::After);
  }

  void Visit(size_t depth, double partial, long double reducedPartial) {
    const Order order = order_[depth];
    if (depth == n_) {
      if (partial < best_ || (partial == best_ && order == Order::Before)) TakeIncumbent(partial);
      return;
    }
    if (CannotWin(partial, order)) return;
    if (n_ - depth >= 3 && BoundsRuleOut(depth, partial, reducedPartial, order)) return;
    for (size_t c = 0; c < n_; ++c) {
      if (used_[c]) continue;
      order_[depth + 1] = ChildOrder(depth, c);
      path_[depth] = static_cast<int32_t>(c);
      used_[c] = 1;
      Visit(depth + 1, AddRounded(partial, len_[depth][c]), reducedPartial + reduced_[depth][c]);
      used_[c] = 0;
    }
  }

  Order ChildOrder(size_t depth, size_t column) const {
    if (order_[depth] != Order::On) return order_[depth];
    const size_t incumbent = static_cast<size_t>(bestWay_[depth]);
    if (column < incumbent) return Order::Before;
    return column == incumbent ? Order::On : Order::After;
  }

  void TakeIncumbent(double total) {
    best_ = total;
    for (size_t i = 0; i < n_; ++i) bestWay_[i] = path_[i];
    // The walk now stands on the incumbent: every node on the current path contains it.
    for (Order& order : order_) order = Order::On;
  }

  // Two lower bounds on every completion's computed total: the partial total with each
  // remaining row's least distance to an unused column folded in the same order (rounding is
  // monotone), and the dual bound of the potentials, shrunk by the worst rounding.
  bool BoundsRuleOut(size_t depth, double partial, long double reducedPartial,
                     Order order) const {
    double fold = partial;
    long double dual = dualTotal_ + reducedPartial;
    for (size_t i = depth; i < n_; ++i) {
      double leastLength = std::numeric_limits<double>::infinity();
      long double leastReduced = std::numeric_limits<long double>::infinity();
      for (size_t j = 0; j < n_; ++j) {
        if (used_[j]) continue;
        if (len_[i][j] < leastLength) leastLength = len_[i][j];
        if (reduced_[i][j] < leastReduced) leastReduced = reduced_[i][j];
      }
      fold = AddRounded(fold, leastLength);
      dual += leastReduced;
    }
    if (CannotWin(fold, order)) return true;
    return (dual - errorBound_) * shrink_ > best_;
  }

  const TLenMatr& len_;
  size_t n_;
  std::vector<std::vector<long double>> reduced_;
  long double dualTotal_ = 0.0L;
  long double errorBound_ = 0.0L;
  long double shrink_ = 1.0L;
  std::vector<int32_t> path_;
  std::vector<char> used_;
  std::vector<Order> order_;
  TWayArr bestWay_;
  double best_;
};

}  // namespace

TWayArr WalkBestWay(const TLenMatr& lenMatr, const AssignmentSolution& start) {
  if (lenMatr.empty()) return {};
  return Walk(lenMatr, start).Run();
}
