/*
 * Walks the way by index, widening each column before adding 1 so that it cannot overflow.
 */
#include "solver/PairText.h"

std::string PairText(const TWayArr& way) {
  std::string text;
  for (size_t i = 0; i < way.size(); ++i) {
    text += std::to_string(i + 1) + "-" + std::to_string(static_cast<int64_t>(way[i]) + 1) + ";";
  }
  return text;
}
