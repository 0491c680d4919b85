#include "toolkit/fonts.h"

#include <QApplication>
#include <QStringList>

void SubstituteFonts() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             QStringList() << QStringLiteral("Liberation Sans") << QStringLiteral("Arial"));
  QFont::insertSubstitutions(QStringLiteral("Times New Roman Cyr"),
                             QStringList() << QStringLiteral("Liberation Serif") << QStringLiteral("Times New Roman"));
}

QFont SystemFont() {
  // Naming the metric twin at once spares the font database a failed search.
  QFont font(QFont::substitute(QStringLiteral("MS Sans Serif")));
  font.setPixelSize(kSystemFontPixels);
  return font;
}

void ApplySystemFonts() {
  const QFont font = SystemFont();
  QApplication::setFont(font);
  // A platform theme may name fonts of its own for these classes (Qt's tooltip is a
  // QTipLabel); they would win over the application's font.
  for (const char* cls : {"QMenu", "QMenuBar", "QMenuItem", "QMessageBox", "QTipLabel", "QStatusBar", "QLabel",
                          "QPushButton", "QCheckBox", "QRadioButton", "QToolButton", "QAbstractItemView",
                          "QListView", "QHeaderView", "QComboMenuItem", "QComboLineEdit", "QGroupBox", "QTabBar",
                          "QDockWidgetTitle", "QMdiSubWindowTitleBar"})
    QApplication::setFont(font, cls);
}
