#pragma once

#include <functional>
#include <iosfwd>

#include "solver/GeometricAssignment.h"

// A long solve's progress on one line of a terminal, written over in place: nothing during the
// first second (most solves are over by then), then at most about ten times a second.
class ProgressLine {
 public:
  ProgressLine(std::ostream& out, std::function<double()> elapsedSeconds);
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void Report(const GeometricProgress& progress);
  // Ends the line, if one was written, so that what follows starts on a line of its own.
  void Finish();

 private:
  std::ostream& out_;
  std::function<double()> elapsedSeconds_;
  double lastShown_ = -1.0;
};
