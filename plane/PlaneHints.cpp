/*
 * Finds which dots and segments lie under the pointer and puts them into words. Hits are tested in
 * bitmap pixels, through PlaneToPixel, while the coordinates and lengths shown are in plane units.
 * The tooltip and the full description share DotLine, SegmentLine and AddLine, so a change of
 * wording there reaches both.
 */
#include "plane/PlaneHints.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "plane/PlaneView.h"

namespace {

// A dot is 5 pixels across; the pointer may miss it by a pixel.
constexpr int64_t kDotReach = 3;
// A segment is one pixel wide; the pointer may miss it by two.
constexpr double kSegmentReach = 2.0;

// Compares squared distances, which needs no root: an offset of (2, 2) gives 8 and hits, (3, 1)
// gives 10 and misses.
bool OnDot(TPoint point, int x, int y) {
  const TPixel pixel = PlaneToPixel(point.X, point.Y);
  const int64_t dx = pixel.X - x, dy = pixel.Y - y;
  return dx * dx + dy * dy <= kDotReach * kDotReach;
}

double DistanceToSegment(TPixel from, TPixel to, int x, int y) {
  const double fx = static_cast<double>(from.X), fy = static_cast<double>(from.Y);
  const double vx = static_cast<double>(to.X) - fx, vy = static_cast<double>(to.Y) - fy;
  const double length2 = vx * vx + vy * vy;
  // t is the place of the nearest point along the segment, 0 at from and 1 at to. For (0, 0) to
  // (10, 0) and the pointer at (13, 4), 1.3 is clamped to 1 and the distance is 5. Ends in the
  // same pixel would divide by zero, so t is 0 there.
  const double t =
      length2 == 0 ? 0 : std::clamp(((x - fx) * vx + (y - fy) * vy) / length2, 0.0, 1.0);
  return std::hypot(fx + t * vx - x, fy + t * vy - y);
}

std::string Coordinates(TPoint point) {
  return "(" + std::to_string(point.X) + ", " + std::to_string(point.Y) + ")";
}

// One decimal whatever the locale.
std::string OneDecimal(double value) {
  char text[64];
#if defined(__cpp_lib_to_chars)
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
  return std::string(text, end.ptr);
#else
  // The web build's C++ library writes no floating-point to_chars; its printf, which no toolkit
  // gives another locale there, rounds the same exact value the same way.
  const int length = std::snprintf(text, sizeof text, "%.1f", value);
  // snprintf returns a negative number on failure, which becomes an empty text here.
  return std::string(text, static_cast<size_t>(std::max(length, 0)));
#endif
}

std::string DotLine(const char* colour, size_t i, TPoint point) {
  return colour + std::to_string(i + 1) + ": " + Coordinates(point);
}

double SegmentLength(TPoint red, TPoint blue) {
  // Widened before subtracting: two 32-bit coordinates can differ by up to 4294967295, which
  // int32_t cannot hold.
  return std::hypot(static_cast<double>(int64_t{red.X} - blue.X),
                    static_cast<double>(int64_t{red.Y} - blue.Y));
}

std::string SegmentLine(const PlaneMarks& marks, size_t i) {
  const TPoint red = marks.red[i], blue = marks.blue[static_cast<size_t>(marks.way[i])];
  return std::to_string(i + 1) + "-" + std::to_string(marks.way[i] + 1) + ": " +
         OneDecimal(SegmentLength(red, blue));
}

void AddLine(std::string& hint, const std::string& line) {
  // The line break goes between lines, never after the last, and an empty hint keeps meaning that
  // nothing was found.
  if (!hint.empty()) hint += '\n';
  hint += line;
}

}  // namespace

std::string PlaneHint(const PlaneMarks& marks, int x, int y) {
  std::string hint;
  for (size_t i = 0; i < marks.red.size(); ++i)
    if (OnDot(marks.red[i], x, y)) AddLine(hint, DotLine("красная ", i, marks.red[i]));
  for (size_t i = 0; i < marks.blue.size(); ++i)
    if (OnDot(marks.blue[i], x, y)) AddLine(hint, DotLine("синяя ", i, marks.blue[i]));
  if (!hint.empty()) return hint;
  // Runs over way, which is empty until the way is drawn; its entries must be valid indexes into
  // blue.
  for (size_t i = 0; i < marks.way.size(); ++i) {
    const TPoint red = marks.red[i], blue = marks.blue[static_cast<size_t>(marks.way[i])];
    const TPixel from = PlaneToPixel(red.X, red.Y), to = PlaneToPixel(blue.X, blue.Y);
    if (DistanceToSegment(from, to, x, y) <= kSegmentReach) AddLine(hint, SegmentLine(marks, i));
  }
  return hint;
}

std::string PlaneDescription(const PlaneMarks& marks) {
  std::string description;
  for (size_t i = 0; i < marks.red.size(); ++i) {
    AddLine(description, DotLine("красная ", i, marks.red[i]));
    // Blue may be shorter than red, and such a row gets its red line alone.
    if (i < marks.blue.size()) AddLine(description, DotLine("синяя ", i, marks.blue[i]));
  }
  for (size_t i = 0; i < marks.way.size(); ++i) AddLine(description, SegmentLine(marks, i));
  return description;
}
