#pragma once
// Font names of the stored descriptions that Linux lacks map to metric-compatible
// families (fonts-liberation), never silently to a wide default. The desktop's own
// fonts (dialogs, menus, tooltips, status bars) are one 8-point sans; the toolkit gives
// every such place its stand-in, so that nothing takes whatever the machine has.

#include <QFont>

void SubstituteFonts();

// The pixel height of the desktop's 8-point fonts at 96 dots per inch.
constexpr int kSystemFontPixels = 11;

// The stand-in for the desktop's system font, at kSystemFontPixels.
QFont SystemFont();

// Makes SystemFont the application's font and that of its menus, tooltips and other
// windows that take no font from a form.
void ApplySystemFonts();
