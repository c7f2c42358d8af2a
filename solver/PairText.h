#pragma once

#include <string>

#include "solver/Ways.h"

// The pairs of a way as the result message lists them: "1-3;2-1;3-2;" for the way (2, 0, 1).
std::string PairText(const TWayArr& way);
