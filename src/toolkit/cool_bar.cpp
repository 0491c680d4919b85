#include "toolkit/cool_bar.h"

TCoolBar::TCoolBar(QWidget* Parent) : QWidget(Parent) { SetAlign(alTop); }
