/*
 * Shrinks a grid's label column to make room for the data columns.
 */
#include "platform/core/controls/GridColumns.h"

#include <algorithm>

int LabelColumnWidth(int columnWidth, int columnsWidth, int clientWidth, int widestLabel) {
  const int lacking = std::max(0, columnsWidth - clientWidth);
  // The inner min stops a long label from widening the column: width 100, lacking 30, label 80
  // gives max(70, 80) = 80.
  return std::max(columnWidth - lacking, std::min(columnWidth, widestLabel));
}
