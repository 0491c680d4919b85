#include "toolkit/display.h"

#include <QFileInfo>
#include <QList>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace display {

namespace {

// Whether something listens on the local socket Path; a leading '@' names Linux's
// abstract namespace. Connecting and leaving at once is harmless to a display server.
bool Answers(const QByteArray& Path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (Path.isEmpty() || size_t(Path.size()) >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, Path.constData(), size_t(Path.size()));
  socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(Path.size()));
  if (Path.startsWith('@'))
    address.sun_path[0] = '\0';
  else
    ++length;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return true;  // nothing known against it: let Qt try
  const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  ::close(fd);
  return answered;
}

QString Quoted(const QByteArray& Text) { return QLatin1Char('"') + QString::fromLocal8Bit(Text) + QLatin1Char('"'); }

// Why the X display Name cannot be used, or nothing when it answers or when it is not
// a local display, which only a full connection could tell.
QString XProblem(const QByteArray& Name) {
  if (Name.isEmpty()) return QStringLiteral("no X display is set (DISPLAY is empty)");
  const qsizetype colon = Name.lastIndexOf(':');
  if (Name.startsWith('/') || colon < 0) return {};
  const QByteArray host = Name.left(colon);
  QByteArray number = Name.mid(colon + 1);
  if (const qsizetype dot = number.indexOf('.'); dot >= 0) number.truncate(dot);
  bool numeric = false;
  number.toUInt(&numeric);
  if (!numeric || !(host.isEmpty() || host == "unix")) return {};
  const QByteArray socket = "/tmp/.X11-unix/X" + number;
  if (Answers('@' + socket) || Answers(socket)) return {};
  return QStringLiteral("no X server answers at the display %1").arg(Quoted(Name));
}

// Why the Wayland display libwayland would connect to cannot be used, or nothing.
QString WaylandProblem() {
  if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) return {};
  QByteArray name = qgetenv("WAYLAND_DISPLAY");
  if (name.isEmpty()) name = "wayland-0";
  QByteArray path = name;
  if (!name.startsWith('/')) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
      return QStringLiteral("XDG_RUNTIME_DIR is not set, so the Wayland display %1 cannot be found").arg(Quoted(name));
    path = runtime + '/' + name;
  }
  if (Answers(path)) return {};
  return QStringLiteral("no Wayland compositor answers at %1").arg(Quoted(path));
}

// The value of the option Name (-name or --name, as Qt reads it), the last one given.
QByteArray Option(int argc, char** argv, const char* Name) {
  QByteArray value;
  for (int i = 1; i + 1 < argc; ++i) {
    const char* arg = argv[i];
    if (!arg || arg[0] != '-') continue;
    if (arg[1] == '-') ++arg;
    if (std::strcmp(arg + 1, Name) == 0) value = argv[++i];
  }
  return value;
}

QByteArray XDisplay(int argc, char** argv) {
  const QByteArray option = Option(argc, argv, "display");
  return option.isEmpty() ? qgetenv("DISPLAY") : option;
}

const char* const kVirtual = "or run it on a virtual display: xvfb-run -a";

}  // namespace

QString ProgramName(const char* Argv0) {
  const QString name = Argv0 ? QFileInfo(QString::fromLocal8Bit(Argv0)).fileName() : QString();
  return name.isEmpty() ? QStringLiteral("the program") : name;
}

TChoice Choose(int argc, char** argv, const QList<QByteArray>& Preferred) {
  TChoice choice;
  const QString program = ProgramName(argc > 0 ? argv[0] : nullptr);
  QByteArray asked = Option(argc, argv, "platform");
  const char* source = "-platform";
  if (asked.isEmpty()) {
    asked = qgetenv("QT_QPA_PLATFORM");
    source = "QT_QPA_PLATFORM";
  }
  if (!asked.isEmpty()) {
    choice.Platforms = asked;
    choice.ByUser = true;
    // Each platform in the list that is not known to be unreachable may start; Qt
    // tries them in order. Platforms other than X11 and Wayland are Qt's to judge.
    QString first;
    for (const QByteArray& entry : asked.split(';')) {
      const qsizetype colon = entry.indexOf(':');
      const QByteArray name = (colon < 0 ? entry : entry.left(colon)).trimmed().toLower();
      if (name.isEmpty()) continue;
      const QString problem = name == "xcb" ? XProblem(XDisplay(argc, argv))
                              : name.startsWith("wayland") ? WaylandProblem()
                                                           : QString();
      if (problem.isEmpty()) return choice;
      if (first.isEmpty())
        first = QStringLiteral("cannot start on the platform %1 that %2 asks for: %3")
                    .arg(Quoted(name), QLatin1String(source), problem);
    }
    if (first.isEmpty()) return choice;
    choice.Problem = first + QStringLiteral(". Start the display server, choose another platform with -platform or "
                                            "QT_QPA_PLATFORM, or leave both unset.");
    return choice;
  }

  // A desktop session offers X11, Wayland or both; of the others, Qt is the judge.
  const QByteArray xName = XDisplay(argc, argv);
  const bool waylandSet = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
  const QString x = XProblem(xName);
  const QString wayland = WaylandProblem();
  if (x.isEmpty() || wayland.isEmpty()) {
    QList<QByteArray> offered;
    for (const QByteArray& entry : Preferred) {
      const QByteArray name = entry.trimmed().toLower();
      if (name.isEmpty()) continue;
      if (name == "xcb" ? x.isEmpty() : name.startsWith("wayland") ? wayland.isEmpty() : true) offered << entry;
    }
    choice.Platforms = offered.join(';');
    return choice;
  }
  if (xName.isEmpty() && !waylandSet) {
    choice.Problem = QStringLiteral("no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set. Run it in a "
                                    "desktop session, %1 %2")
                         .arg(QLatin1String(kVirtual), program);
  } else if (!xName.isEmpty()) {
    choice.Problem = QStringLiteral("cannot open the display: %1%2. Set DISPLAY to a running X server, %3 %4")
                         .arg(x, waylandSet ? QStringLiteral(", and ") + wayland : QString(), QLatin1String(kVirtual),
                              program);
  } else {
    choice.Problem = QStringLiteral("cannot open the display: %1. Set WAYLAND_DISPLAY to a running compositor, %2 %3")
                         .arg(wayland, QLatin1String(kVirtual), program);
  }
  return choice;
}

namespace {

struct THeld {
  QtMsgType Type;
  QByteArray File, Function, Category;
  int Line;
  QString Text;
};

struct TGuard {
  bool On = false;
  QByteArray Platforms;
  QString Program;
  QtMessageHandler Previous = nullptr;
  std::vector<THeld> Held;
} guard;

// The reason for Qt's refusal, from the messages it gave before it gave up.
QString Refusal(const QString& Fatal) {
  for (const THeld& m : guard.Held)
    if (m.Text.contains(QLatin1String("Could not find the Qt platform plugin"))) {
      QString installed = Fatal.section(QLatin1String("Available platform plugins are:"), 1).trimmed();
      if (installed.endsWith(QLatin1Char('.'))) installed.chop(1);
      return QStringLiteral("no such Qt platform plugin is installed%1. Choose one with -platform or QT_QPA_PLATFORM, "
                            "or leave both unset.")
          .arg(installed.isEmpty() ? QString() : QStringLiteral(" (installed: %1)").arg(installed));
    }
  // The plugin's own words say what went wrong; Qt's "could not load" after them does not.
  QString last;
  for (const THeld& m : guard.Held)
    if ((m.Category.startsWith("qt.qpa") || m.Text.contains(QLatin1String("display"), Qt::CaseInsensitive)) &&
        !m.Text.startsWith(QLatin1String("Could not load the Qt platform plugin")))
      last = m.Text.simplified();
  return QStringLiteral("%1. Check that the display server runs and lets this user in, or choose another platform "
                        "with -platform or QT_QPA_PLATFORM.")
      .arg(last.isEmpty() ? QStringLiteral("its platform plugin did not start") : last);
}

void Hold(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (Type == QtFatalMsg) {
    const QString line = QStringLiteral("%1: cannot start on the platform \"%2\": %3\n")
                             .arg(guard.Program, QString::fromLocal8Bit(guard.Platforms), Refusal(Text));
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Qt is half built: nothing may run its destructors now.
    ::_exit(1);
  }
  guard.Held.push_back({Type, Context.file, Context.function, Context.category, Context.line, Text});
}

}  // namespace

void BeginStart(const TChoice& Choice, const QString& Program) {
  guard.On = true;
  guard.Platforms = Choice.Platforms.isEmpty() ? QByteArray("default") : Choice.Platforms;
  guard.Program = Program;
  guard.Held.clear();
  guard.Previous = qInstallMessageHandler(Hold);
}

void EndStart() {
  if (!guard.On) return;
  guard.On = false;
  qInstallMessageHandler(guard.Previous);
  std::vector<THeld> held;
  held.swap(guard.Held);
  for (const THeld& m : held) {
    const QMessageLogContext context(m.File.isNull() ? nullptr : m.File.constData(), m.Line,
                                     m.Function.isNull() ? nullptr : m.Function.constData(),
                                     m.Category.isNull() ? nullptr : m.Category.constData());
    qt_message_output(m.Type, context, m.Text);
  }
}

}  // namespace display
