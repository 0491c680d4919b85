#include "toolkit/fonts.h"

#include <QFont>
#include <QStringList>

void SubstituteFonts() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("Arial"));
  QFont::insertSubstitutions(QStringLiteral("Times New Roman Cyr"),
                             QStringList() << QStringLiteral("Liberation Serif") << QStringLiteral("Times New Roman"));
}
