#pragma once

#include <functional>
#include <string>
#include <vector>

// How wide a text (UTF-8) is in the box's font, in pixels.
using TextWidth = std::function<int(const std::string&)>;

// The lines that a message takes within `width` pixels: broken at blanks and after a ";" (between
// the pairs of a pair list), and elsewhere inside a word only where the part alone is wider
// than the line (after as many characters as fit, at least one). A line end in the message ("\n" or
// "\r\n") always breaks. Every other character is on some line, in order; the blank at which a line
// breaks is dropped.
std::vector<std::string> WrapLines(const std::string& message, int width,
                                   const TextWidth& textWidth);

// The most characters of a message that a box lays out and shows: a screen's worth many times
// over, and little enough to show at once.
inline constexpr size_t kShownCharacters = 20000;
// The most characters of a cell's text that a table draws or its tooltip shows: more than the
// widest cell holds, and little enough to draw at once however long the text.
inline constexpr size_t kCellShownCharacters = 1000;

// The first `characters` characters of a text (UTF-8, cut between characters), or all of it.
std::string TextStart(const std::string& text, size_t characters);
// As much of a text as is shown: its first `characters` characters; a longer one is cut there
// and says how long it is: "... (10,485,760 characters)".
std::string ShownText(const std::string& text, size_t characters);
// The part of a message that a box shows.
inline std::string ShownMessage(const std::string& message) {
  return ShownText(message, kShownCharacters);
}

// What Ctrl+C copies from a box: the caption and the message, each on one line.
std::string CopiedBoxText(const std::string& caption, const std::string& message);
