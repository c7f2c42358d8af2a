#include "solver/ties/TieBudget.h"

#include <algorithm>

DoubleWord TieTolerance(size_t n, DoubleWord least) {
  // A total is N distances, each rounded to double (relative error 2^-53), summed in N
  // additions, each rounded to extended and then to double (relative error below 2^-52 of the
  // running sum, which never exceeds the total). Two ways whose exact totals are equal can so
  // come out up to about 2 * (N + 1) * 2^-53 * total apart; (N + 2) * 2^-52 * total covers it.
  // Real differences below this are beyond what the computed totals can tell apart anyway.
  return static_cast<double>(n + 2) * Ldexp(least, -52);
}

DoubleWord PotentialMagnitude(const std::vector<DoubleWord>& rowPotential,
                              const std::vector<DoubleWord>& columnPotential) {
  DoubleWord row = 0.0, column = 0.0;
  for (const DoubleWord& u : rowPotential) row = std::max(row, Abs(u));
  for (const DoubleWord& v : columnPotential) column = std::max(column, Abs(v));
  return row + column;
}

DoubleWord LexFirstBudget(size_t n, DoubleWord least, DoubleWord potentialMagnitude) {
  // A way's sum of distances is the dual bound D (the potentials' sum, at most the least sum)
  // plus its reduced costs R; so R bounds how far the way lies above the least sum, and a way
  // that lies within T of it has R <= T + gap.
  //
  // Rounding: only pairs whose reduced cost is within the budget count, and for those the distance
  // is at most the two potentials plus the budget, so each reduced cost is off by at most
  // 2 * 2^-100 of (2 P + T), P the largest potentials' magnitudes (double-word arithmetic, see
  // DoubleWord). A move's added cost sums up to N + 1 of them, the running total N, and each
  // potential takes up to N shifts, each rounded to 2^-100 of P + T;
  // 8 (N + 2)^2 * 2^-100 * (2 P + T) bounds the sum of it all (`rounding`). A budget of
  // T - rounding therefore keeps every way that passes within T of the least sum. Ways of exactly
  // the least sum (ties) have a computed R of at most an eighth of that budget (the matching is
  // repaired to that, see Repair) plus rounding, so they pass. Where T is no larger than the
  // rounding (a least sum of 0), the rounding itself is the budget. The rounding is so small
  // against T that how large the potentials are, which depends on the search that found them,
  // moves the budget by far less than any total can show.
  const DoubleWord tolerance = TieTolerance(n, least);
  const DoubleWord rounding = 8.0 * static_cast<double>((n + 2) * (n + 2)) *
                              Ldexp(2.0 * potentialMagnitude + tolerance, -100);
  return std::max(tolerance - rounding, rounding);
}
