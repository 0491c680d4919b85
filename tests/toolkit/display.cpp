// Which platforms Qt is given before it starts: the program's preferred ones, in its
// order, of those the session offers; without a preference the choice stays Qt's. The
// user's choice comes first, and with no display at all the reason is named instead.

#include "test_main.h"
#include "toolkit/display.h"

#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>

namespace {

// A socket that listens at Path ('@' first: Linux's abstract namespace) while it lives,
// as a display server does.
class Listener {
 public:
  // Path is either a file system path or, with a leading '@', an abstract name. Failure is only
  // recorded, so a caller must ask Listening() before relying on the socket.
  explicit Listener(const QByteArray& Path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, Path.constData(), size_t(Path.size()));
    // The length tells the kernel where the name ends. "@/tmp/.X11-unix/X4711" counts exactly its
    // 21 bytes, the '@' having become the leading zero; one byte more would be part of the name
    // and make it a different one. A file system path counts its closing zero too, which the
    // zeroed address supplies.
    socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(Path.size()));
    if (Path.startsWith('@'))
      address.sun_path[0] = '\0';
    else
      ++length;
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Once listen succeeds a client can connect without an accept, the connection waiting in the
    // backlog, so no thread has to serve the socket.
    m_listening = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                  ::listen(m_fd, 4) == 0;
  }
  // Closing frees an abstract name at once. A file system socket leaves its file behind, which
  // goes with the temporary directory that holds it.
  ~Listener() {
    if (m_fd >= 0) ::close(m_fd);
  }
  bool Listening() const { return m_listening; }

 private:
  int m_fd = -1;
  bool m_listening = false;
};

// Sets an environment variable, or unsets it, and gives the old value back at the end.
class Variable {
 public:
  // Only the pointer to Name is kept, so it must outlive the object, as a string literal does.
  Variable(const char* Name, std::optional<QByteArray> Value) : m_name(Name) {
    // qgetenv gives an empty array both for an unset and for an empty variable; m_old stays
    // without a value only for the unset one, so that the destructor can tell them apart.
    if (qEnvironmentVariableIsSet(Name)) m_old = qgetenv(Name);
    if (Value)
      qputenv(Name, *Value);
    else
      qunsetenv(Name);
  }
  ~Variable() {
    if (m_old)
      qputenv(m_name, *m_old);
    else
      qunsetenv(m_name);
  }

 private:
  const char* m_name;
  std::optional<QByteArray> m_old;
};

// A display number that no X server here uses.
int freeDisplay() {
  // Counts up until no socket file has the number: with X4711 present and X4712 absent it returns
  // 4712.
  for (int n = 4711;; ++n)
    if (::access(QByteArray("/tmp/.X11-unix/X" + QByteArray::number(n)).constData(), F_OK) != 0) return n;
}

}  // namespace

class DisplayTest : public QObject {
  Q_OBJECT
 private slots:
  void choosesAmongTheOfferedPlatforms_data() {
    QTest::addColumn<bool>("x11");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<QByteArrayList>("preferred");
    QTest::addColumn<QByteArray>("platforms");  // what Qt is given; empty: Qt's own choice
    const QByteArrayList x11First{"xcb", "wayland"};
    QTest::newRow("both, X11 preferred") << true << true << x11First << QByteArray("xcb;wayland");
    QTest::newRow("both, Wayland preferred") << true << true << QByteArrayList{"wayland", "xcb"} << QByteArray("wayland;xcb");
    QTest::newRow("only Wayland, X11 preferred") << false << true << x11First << QByteArray("wayland");
    QTest::newRow("only X11, X11 preferred") << true << false << x11First << QByteArray("xcb");
    // Nothing preferred is offered here, so the list comes out empty and Qt chooses.
    QTest::newRow("only Wayland, X11 alone preferred") << false << true << QByteArrayList{"xcb"} << QByteArray();
    // No listener stands for eglfs, yet it is kept, and in its place before xcb.
    QTest::newRow("another platform preferred, Qt judges it") << true << false << QByteArrayList{"eglfs", "xcb"}
                                                            << QByteArray("eglfs;xcb");
    QTest::newRow("both, no preference") << true << true << QByteArrayList{} << QByteArray();
    QTest::newRow("only Wayland, no preference") << false << true << QByteArrayList{} << QByteArray();
  }
  void choosesAmongTheOfferedPlatforms() {
    QFETCH(bool, x11);
    QFETCH(bool, wayland);
    QFETCH(QByteArrayList, preferred);
    QFETCH(QByteArray, platforms);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QByteArray number = QByteArray::number(freeDisplay());
    // Declared after the directory, so the sockets are closed before it is removed.
    std::optional<Listener> xServer, compositor;
    if (x11) xServer.emplace("@/tmp/.X11-unix/X" + number);
    if (wayland) compositor.emplace(QFile::encodeName(runtime.filePath("wayland-test")));
    // Without this check a listener that failed to start would look like a platform the session
    // does not offer.
    QVERIFY(!xServer || xServer->Listening());
    QVERIFY(!compositor || compositor->Listening());
    // Both display variables are set in every row, even where nothing listens, so a row differs
    // only in which sockets answer. The last two are unset to keep the tester's own session out of
    // the result.
    Variable display("DISPLAY", ":" + number), waylandDisplay("WAYLAND_DISPLAY", "wayland-test"),
        runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path())), socket("WAYLAND_SOCKET", std::nullopt),
        asked("QT_QPA_PLATFORM", std::nullopt);
    char name[] = "program";
    char* argv[] = {name, nullptr};
    const display::TChoice choice = display::Choose(1, argv, preferred);
    QCOMPARE(choice.Problem, QString());
    QVERIFY(!choice.ByUser);
    QCOMPARE(choice.Platforms, platforms);
  }

  void theUsersChoiceComesFirst() {
    Variable asked("QT_QPA_PLATFORM", "offscreen");
    char name[] = "program";
    char* argv[] = {name, nullptr};
    const display::TChoice choice = display::Choose(1, argv, {"xcb", "wayland"});
    QVERIFY(choice.ByUser);
    QCOMPARE(choice.Platforms, QByteArray("offscreen"));
  }

  void noDisplayAtAllIsNamed() {
    QTemporaryDir runtime;
    // The empty runtime directory matters as well: Wayland clients fall back to the socket name
    // wayland-0 there when WAYLAND_DISPLAY is unset.
    Variable display("DISPLAY", std::nullopt), waylandDisplay("WAYLAND_DISPLAY", std::nullopt),
        runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path())), socket("WAYLAND_SOCKET", std::nullopt),
        asked("QT_QPA_PLATFORM", std::nullopt);
    char name[] = "program";
    char* argv[] = {name, nullptr};
    // The reason has to be given with and without a preference.
    for (const QByteArrayList& preferred : {QByteArrayList{"xcb", "wayland"}, QByteArrayList{}}) {
      const display::TChoice choice = display::Choose(1, argv, preferred);
      QVERIFY2(choice.Problem.contains("neither DISPLAY nor WAYLAND_DISPLAY is set"), qPrintable(choice.Problem));
    }
  }
};

BARDEMO_TEST_MAIN(DisplayTest)
#include "display.moc"
