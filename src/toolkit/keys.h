#pragma once
// What a key stands for, where more than one control asks.

#include <Qt>

// Whether Key stands for a character (a letter, digit or sign of any script) rather
// than a command key (arrows, function keys, Enter, Esc and the like). Qt numbers
// character keys by their code points, below its first command key; a key event that
// carries only text, with no key code, counts as a character too.
constexpr bool IsPrintableKey(int Key) { return Key < Qt::Key_Escape; }
