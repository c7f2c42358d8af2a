#pragma once

#include <string>
#include <vector>

#include "geometry/TPoint.h"

// What the plane picture shows, kept so that the pointer over it can be told what is there:
// the dots drawn (red and blue points, numbered from 1 in the table's order) and the segments
// of the way (red point i with blue point way[i]).
struct PlaneMarks {
  std::vector<TPoint> red, blue;
  std::vector<int> way;  // empty until the way is drawn
};

// The tooltip over pixel (x, y) of the plane bitmap: every dot there, one a line
// ("красная 1: (-60, 40)", "синяя 3: (60, 40)"); else every segment there with its length
// ("1-3: 100.9"); else nothing.
std::string PlaneHint(const PlaneMarks& marks, int x, int y);

// What a screen reader is told of the plane: every dot in the table's order, each row's red
// one before its blue one, then every segment with its length, one a line, in the tooltips'
// words; empty while no dot is drawn.
std::string PlaneDescription(const PlaneMarks& marks);
