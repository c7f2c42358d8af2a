#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "solver/arithmetic/DoubleWord.h"
#include "solver/arithmetic/RoundingSlack.h"
#include "solver/ties/TieBudget.h"

// What the tie rule's two searches (over points and over places) keep of the dual side while
// they settle the rows: potentials feasible for every open pair and tight on the current way,
// in double-word precision with a double copy of each for the quick tests that rule pairs out
// before any double-word arithmetic; how far those tests can be off; and how much of the
// budget the current way's reduced costs have used.
class TiePotentials {
 public:
  TiePotentials(std::vector<DoubleWord> rows, std::vector<DoubleWord> columns, DoubleWord budget,
                DoubleWord spent)
      : u_(std::move(rows)), v_(std::move(columns)), spent_(spent), budget_(budget) {
    for (const DoubleWord& u : u_) uDouble_.push_back(u.ToDouble());
    for (const DoubleWord& v : v_) vDouble_.push_back(v.ToDouble());
    vStartDouble_ = vDouble_;
    copySlack_ = DoubleCopySlack(PotentialMagnitude(u_, v_) + 2.0 * budget_);
  }

  DoubleWord Reduced(double cost, size_t row, size_t column) const {
    return cost - u_[row] - v_[column];
  }
  // The reduced cost from the double copies: off by less than copy slack for a pair within the
  // budget (such a pair's cost is at most its potentials plus the budget).
  double LooseReduced(double cost, size_t row, size_t column) const {
    return cost - vDouble_[column] - uDouble_[row];
  }
  double RowCopy(size_t row) const { return uDouble_[row]; }
  double ColumnCopy(size_t column) const { return vDouble_[column]; }
  DoubleWord Row(size_t row) const { return u_[row]; }
  DoubleWord Column(size_t column) const { return v_[column]; }
  // How far a column's potential lies above where it started, in the double copies, and the
  // most that any column's does (zero at least).
  double ColumnRise(size_t column) const { return vDouble_[column] - vStartDouble_[column]; }
  double LargestColumnRise() const { return largestRise_; }

  // What the budget has left for the rows still open.
  DoubleWord Left() const { return budget_ - spent_; }
  // A limit as the quick tests compare with it: with room for their rounding.
  double Loose(DoubleWord limit) const { return limit.ToDouble() + copySlack_.Value(); }
  // How far a quick test's value can be off.
  double CopySlack() const { return copySlack_.Value(); }

  void Spend(DoubleWord amount) { spent_ += amount; }
  void AddToRow(size_t row, DoubleWord by) {
    u_[row] += by;
    uDouble_[row] = u_[row].ToDouble();
  }
  void AddToColumn(size_t column, DoubleWord by) {
    v_[column] += by;
    vDouble_[column] = v_[column].ToDouble();
    largestRise_ = std::max(largestRise_, ColumnRise(column));
  }
  // After a shift in which every potential moved by at most `by`.
  void Moved(DoubleWord by) { copySlack_.Grow(by); }

 private:
  std::vector<DoubleWord> u_, v_;
  std::vector<double> uDouble_, vDouble_;
  std::vector<double> vStartDouble_;
  double largestRise_ = 0.0;
  DoubleCopySlack copySlack_;
  DoubleWord spent_;
  DoubleWord budget_;
};
