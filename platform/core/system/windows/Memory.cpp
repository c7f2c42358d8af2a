#include "platform/core/system/Memory.h"

// The Windows heap already maps each large block on its own and gives it back when freed.
void GiveLargeBlocksBackWhenFreed() {}
