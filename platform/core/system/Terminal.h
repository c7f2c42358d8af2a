#pragma once

// Whether the process's standard error is a terminal (and not a file or a pipe).
bool StandardErrorIsTerminal();

// How many columns wide the terminal of standard error is: 80 where it does not say.
int StandardErrorColumns();
