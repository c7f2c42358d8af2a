/*
 * Redraws a solve's progress over one terminal line, at a pace set by the caller's clock. Report
 * stores the time of each drawing in lastShown_, and Finish reads it to decide whether a line
 * needs ending. A negative value means that nothing is on show.
 */
#include "cli/ProgressLine.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>

namespace {

constexpr double kQuietSeconds = 1.0;
constexpr double kRedrawSeconds = 0.1;

}  // namespace

// Taking at least 2 columns keeps width_ at 1 or more, so the subtraction cannot wrap in size_t.
ProgressLine::ProgressLine(std::ostream& out, std::function<double()> elapsedSeconds, int columns)
    : out_(out),
      elapsedSeconds_(std::move(elapsedSeconds)),
      width_(static_cast<size_t>(std::max(columns, 2) - 1)) {}

void ProgressLine::Report(const GeometricProgress& progress) {
  const double now = elapsedSeconds_();
  // Calls at 0.9, 1.0, 1.05 and 1.2 s draw only at 1.0 and 1.2.
  if (now < kQuietSeconds || (lastShown_ >= 0.0 && now - lastShown_ < kRedrawSeconds)) return;
  lastShown_ = now;
  char line[160];
  if (progress.tieRows > 0) {
    std::snprintf(line, sizeof line, "redblue-solve: ties, %zu of %zu rows settled, %.1f s",
                  progress.tieRows, progress.points, now);
  } else {
    std::snprintf(line, sizeof line,
                  "redblue-solve: level of %zu pairs, pricing round %zu, %zu pairs priced, %.1f s",
                  progress.points, progress.round, progress.priced, now);
  }
  // Padded, so that a shorter line covers a longer one before it.
  std::string shown(line);
  shown.resize(width_, ' ');
  out_ << '\r' << shown << std::flush;
}

void ProgressLine::Finish() {
  if (lastShown_ >= 0.0) out_ << '\n' << std::flush;
  lastShown_ = -1.0;
}
