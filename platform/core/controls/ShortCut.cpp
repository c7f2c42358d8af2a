/*
 * Turns a key press into a letter short cut, and a short cut into its menu text, empty for none.
 */
#include "platform/core/controls/ShortCut.h"

std::string ShortCutText(TShortCut shortCut) {
  if (!shortCut.letter) return "";
  return std::string("Ctrl+") + (shortCut.shift ? "Shift+" : "") + shortCut.letter;
}

TShortCut ShortCutOf(int key, bool ctrl, bool shift, bool alt) {
  if (!ctrl || alt) return {};
  if (key < 'A' || key > 'Z') return {};
  return {static_cast<char>(key), shift};
}
