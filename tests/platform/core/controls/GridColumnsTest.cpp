#include <gtest/gtest.h>

#include "platform/core/controls/GridColumns.h"

// Five columns of 30 pixels and a line each (155 in all), the labels "1" to "100" needing 22.
TEST(LabelColumnWidth, GivesUpWhatTheDataColumnsLackButWhatItsLabelsNeed) {
  struct Case {
    const char* what;
    int clientWidth, widestLabel, width;
  };
  const Case cases[] = {
      {"room for all columns", 165, 22, 30},
      {"exactly room", 155, 22, 30},
      {"a scroll bar takes 17 of 165", 148, 22, 23},
      {"the labels need more than is left", 140, 22, 22},
      {"labels wider than the column", 100, 40, 30},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LabelColumnWidth(30, 155, c.clientWidth, c.widestLabel), c.width) << c.what;
}
