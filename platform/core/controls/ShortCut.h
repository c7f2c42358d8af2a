#pragma once

#include <string>

// A key that a menu item takes from anywhere in its window: a letter with Ctrl, and Shift or not.
struct TShortCut {
  char letter = 0;  // 'A' to 'Z'; 0 is none
  bool shift = false;

  bool operator==(const TShortCut&) const = default;
};

// As the desktop writes it beside a menu item: "Ctrl+Shift+C".
std::string ShortCutText(TShortCut shortCut);

// What a key pressed with these modifiers is as a short cut: `key` is the toolkit's key code,
// which for a letter is its capital's ASCII code in both toolkits; anything else, Alt held or
// Ctrl not held, is none.
TShortCut ShortCutOf(int key, bool ctrl, bool shift, bool alt);
