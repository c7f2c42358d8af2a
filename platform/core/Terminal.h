#pragma once

// Whether the process's standard error is a terminal (and not a file or a pipe).
bool StandardErrorIsTerminal();
