#pragma once
// Font names of the stored descriptions that Linux lacks map to metric-compatible
// families (fonts-liberation), never silently to a wide default.

void SubstituteFonts();
