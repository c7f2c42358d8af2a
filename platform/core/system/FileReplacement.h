#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes `bytes` to the file `path` (UTF-8) as a careful program does, wherever the file is,
// even in a folder that others can write:
// - a new or existing regular file is replaced only once its new bytes are whole: they go to a
//   temporary file beside it, made with an unpredictable name and exclusive creation (no link or
//   pipe planted there is followed or opened), then renamed in its place; an interrupted run
//   (SIGINT, SIGTERM, SIGHUP) removes the temporary file;
// - an existing file keeps its mode (and its group where it can); one with other hard links is
//   written in place, so that its other names see the new bytes; one the user may not write is
//   refused, as cp refuses it;
// - a link is followed to what it names (a link to a regular file replaces that file and stays
//   a link); a device or a pipe is written to directly, never replaced; a link to nothing is
//   refused.
// Throws Failure("Cannot write file <path>: <reason>").
void ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes);

// Whether `path` names the file that standard input reads (where the system tells; Windows
// does not here).
bool IsStandardInput(const std::string& path);
