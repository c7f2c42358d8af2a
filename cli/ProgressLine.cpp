#include "cli/ProgressLine.h"

#include <cstdio>
#include <ostream>
#include <utility>

namespace {

constexpr double kQuietSeconds = 1.0;
constexpr double kRedrawSeconds = 0.1;

}  // namespace

ProgressLine::ProgressLine(std::ostream& out, std::function<double()> elapsedSeconds)
    : out_(out), elapsedSeconds_(std::move(elapsedSeconds)) {}

void ProgressLine::Report(const GeometricProgress& progress) {
  const double now = elapsedSeconds_();
  if (now < kQuietSeconds || (lastShown_ >= 0.0 && now - lastShown_ < kRedrawSeconds)) return;
  lastShown_ = now;
  char line[160];
  // Padded, so that a shorter line covers a longer one before it.
  std::snprintf(line, sizeof line,
                "redblue-solve: level of %zu pairs, pricing round %zu, %zu pairs priced, %.1f s",
                progress.points, progress.round, progress.priced, now);
  char padded[168];
  std::snprintf(padded, sizeof padded, "\r%-79s", line);
  out_ << padded << std::flush;
}

void ProgressLine::Finish() {
  if (lastShown_ >= 0.0) out_ << '\n' << std::flush;
  lastShown_ = -1.0;
}
