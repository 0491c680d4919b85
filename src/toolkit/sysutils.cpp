#include "toolkit/sysutils.h"

#include <QLocale>
#include <QRegularExpression>

TDateTime Time() { return QTime::currentTime(); }

String TimeToStr(const TDateTime& Value) {
  // The long format may name the time zone ("t", "tttt"); a clock on the desktop does not.
  static const String format = [] {
    String f = QLocale::system().timeFormat(QLocale::LongFormat);
    f.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b\\s*")));
    return f.trimmed();
  }();
  return QLocale::system().toString(Value, format);
}
