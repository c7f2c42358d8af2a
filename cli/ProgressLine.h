#pragma once

#include <functional>
#include <iosfwd>

#include "solver/geometric/GeometricAssignment.h"

// A long solve's progress on one line of a terminal `columns` wide, written over in place (cut
// short of the last column, so that the terminal never wraps it onto a new line): nothing
// during the first second (most solves are over by then), then at most about ten times a second.
class ProgressLine {
 public:
  ProgressLine(std::ostream& out, std::function<double()> elapsedSeconds, int columns = 80);
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void Report(const GeometricProgress& progress);
  // Ends the line, if one was written, so that what follows starts on a line of its own.
  void Finish();

 private:
  std::ostream& out_;
  std::function<double()> elapsedSeconds_;
  size_t width_;
  double lastShown_ = -1.0;
};
