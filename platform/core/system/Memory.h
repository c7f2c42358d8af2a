#pragma once

// Lets each large block of memory go back to the system as soon as it is freed, instead of
// being kept for the process's later use.
void GiveLargeBlocksBackWhenFreed();
