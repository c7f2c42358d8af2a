#pragma once

#include <cstdint>

// A point in plane units; one plane unit is one pixel of the plane view.
struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;

  friend bool operator==(const TPoint&, const TPoint&) = default;
};
