#include "toolkit/application.h"

#include "toolkit/accessible_interfaces.h"
#include "toolkit/display.h"
#include "toolkit/fonts.h"
#include "toolkit/forms.h"
#include "toolkit/graphics.h"
#include "toolkit/hints.h"
#include "toolkit/look.h"
#include "toolkit/menus.h"
#include "toolkit/window_place.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QToolTip>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Sees every event of the application: shows tooltips by the hint convention instead of
// Qt's per-widget tool tip texts, and notes when what lies under the pointer may have
// changed, so that the idle-time hint check looks only then (finding the widget under
// the pointer costs round trips to the display server).
class EventWatcher : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && TypesNoAltText(watched, static_cast<QKeyEvent*>(event))) return true;
    switch (event->type()) {
      case QEvent::ToolTip:
        if (watched->isWidgetType()) {
          ShowTooltip(static_cast<QWidget*>(watched), static_cast<QHelpEvent*>(event));
          return true;
        }
        break;
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
      case QEvent::Enter:
      case QEvent::Leave:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::ZOrderChange:
      case QEvent::ParentChange:
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
      case QEvent::ToolTipChange:  // a control's hint changed
        if (Application) Application->InvalidateHint();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // On the desktop Alt+letter is a command key: it opens a menu or does nothing, and
  // never types. Qt would insert its text into any edit; an edit gets the key without
  // its text instead, so it still travels on to whoever handles Alt keys. Ctrl+Alt
  // stays text: some layouts type characters with it.
  static bool TypesNoAltText(QObject* watched, QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers();
    if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier) || key->text().isEmpty()) return false;
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->testAttribute(Qt::WA_InputMethodEnabled))
      return false;
    QKeyEvent bare(key->type(), key->key(), mods, key->nativeScanCode(), key->nativeVirtualKey(),
                   key->nativeModifiers(), QString(), key->isAutoRepeat(), key->count(), key->device());
    QCoreApplication::sendEvent(watched, &bare);
    // The bare key has already gone up the parents; the original must not follow it.
    key->accept();
    return true;
  }

  static void ShowTooltip(QWidget* widget, QHelpEvent* help) {
    auto* form = qobject_cast<TForm*>(widget->window());
    const String tip = form && form->ShowHint() ? TooltipText(ResolveHint(widget)) : String();
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), tip, widget);
  }
};

// The item that is current while Menu is open: its highlighted one, or, while a submenu
// opened from an item shows nothing highlighted, that item, as desktops keep its hint.
QAction* HighlightedItem(QMenu* Menu) {
  for (int depth = 0; Menu && depth < 16; ++depth) {
    if (QAction* a = Menu->activeAction()) return a;
    QMenu* opener = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMenu*>(w); m && m != Menu && m->isVisible() && m->activeAction() &&
                                             m->activeAction()->menu() == Menu)
        opener = m;
    Menu = opener;
  }
  return nullptr;
}

// With no session bus to join, libdbus (under Qt's accessibility bridge) would start one
// itself through dbus-launch, and that bus outlives the program. Where neither the
// environment nor the user's runtime directory names a bus, there is none to use.
void KeepSessionBusOwn() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime + "/bus")).exists()) return;
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace

// Made once and never destroyed, like the QApplication in any Qt program's main: when
// exit() cuts the run short, nothing may tear Qt down from exit's handlers, because
// statics that Qt made while it ran are gone by then. Run and Finalize end the run in
// order; an exit() leaves the rest to the operating system.
TApplication* Application = new TApplication;

TApplication::TApplication() {
  SetExceptionReporter([](const std::exception& E) { Application->HandleException(E); });
  SetHintFeed(this);
}

TApplication::~TApplication() { SetHintFeed(nullptr); }

void TApplication::Initialize(int& argc, char** argv) {
  if (!qApp) {
    ApplyProcessSettings(argc, argv);
    m_app = std::make_unique<QApplication>(argc, argv);
    display::EndStart();
  }
  // A screen reader names the application by its title.
  AccessibleInterfaces::Install([] { return Application ? Application->Title() : String(); });
  WatchWindowPlaces();
  WatchApplicationEvents();
  LoadTranslations();
  // The fonts first: the style measures text with the application's font as it is made.
  SubstituteFonts();
  ApplySystemFonts();
  UseStyle();
  // Read as the toolkit reads its pictures: Qt's image reader would first probe every
  // image format and the MIME database.
  if (const TBitmap icon = TBitmap::FromXpmFile(QStringLiteral(":/MAINICON")); !icon.Empty())
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.Image())));
}

// The settings of the C library and of Qt that hold for the whole process are made
// here, before Qt's application object is built, and not by whichever control happens
// to be made first.
void TApplication::ApplyProcessSettings(int argc, char** argv) {
#ifdef __GLIBC__
  // The line editor builds a long text anew at each change while a reader may still
  // hold the old one. glibc would soon keep such freed blocks for reuse, where a
  // slightly longer text no longer fits; a fixed threshold gives every large block
  // back when freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  // The program's platforms, where the session offers them, unless the user chose one
  // (-platform or QT_QPA_PLATFORM). With no display at all it says so and ends, where
  // Qt would abort.
  QList<QByteArray> preferred;
  for (const String& p : m_platforms) preferred << p.toUtf8();
  const display::TChoice choice = display::Choose(argc, argv, preferred);
  const QString program = display::ProgramName(argc > 0 ? argv[0] : nullptr);
  if (!choice.Problem.isEmpty()) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(choice.Problem));
    std::exit(1);
  }
  if (!choice.ByUser && !choice.Platforms.isEmpty()) qputenv("QT_QPA_PLATFORM", choice.Platforms);
  KeepSessionBusOwn();
  // A platform plugin that fails while Qt starts gets the same clear line.
  display::BeginStart(choice, program);
}

// Qt's own texts (an edit's context menu, the buttons of a message box) and the
// toolkit's follow the language of the desktop, as the desktop's own menus do; the
// stored texts of a form are data and stay as they are. Qt's catalogues are the
// system's; the toolkit's are built into it, so the program reads no file of its own.
void TApplication::LoadTranslations() {
  if (m_translations) return;
  m_translations = new QObject(qApp);
  const QLocale locale = QLocale::system();
  const struct {
    const char* name;
    QString directory;
  } catalogues[] = {
      {"qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
      {"toolkit", QStringLiteral(":/toolkit/translations")},
  };
  for (const auto& c : catalogues) {
    auto* translator = new QTranslator(m_translations);
    if (translator->load(locale, QLatin1String(c.name), QStringLiteral("_"), c.directory))
      QCoreApplication::installTranslator(translator);
    else
      delete translator;
  }
}

// The application's own filter, on every event of every window: tooltips by the hint
// convention, Alt keys that type nothing, and the note that the hint may have changed,
// which the idle-time check reads.
void TApplication::WatchApplicationEvents() {
  if (m_watcher) return;
  m_watcher = new EventWatcher(qApp);
  qApp->installEventFilter(m_watcher);
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp,
                   [this] { UpdateHint(); });
}

void TApplication::SetTitle(const String& Value) {
  m_title = Value;
  // Qt appends a display name to every window's caption; the title is a caption itself.
  QApplication::setApplicationDisplayName(QString());
}

void TApplication::SetDesktopName(const String& Value) {
  QApplication::setApplicationName(Value);
  QApplication::setDesktopFileName(Value);
}

void TApplication::FormCreated(TForm* Form) {
  if (!m_mainForm) {
    m_mainForm = Form;
    QObject::connect(Form, &QObject::destroyed, qApp, [this, Form] {
      if (m_mainForm == Form) m_mainForm = nullptr;
    });
  }
  Form->DoCreate();
}

int TApplication::Run() {
  if (m_mainForm) {
    m_mainForm->Show();
    QApplication::exec();
  }
  Finalize();
  return 0;
}

void TApplication::Finalize() {
  delete m_mainForm;
  m_hint.clear();
  m_hintStale = true;
  m_app.reset();
}

void TApplication::UpdateHint() {
  if (!m_hintStale) return;
  m_hintStale = false;
  String hint;
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    if (auto* item = dynamic_cast<TMenuItem*>(HighlightedItem(menu))) hint = GetLongHint(item->Hint());
  } else {
    hint = GetLongHint(ResolveHint(m_hintSource ? m_hintSource.data() : QApplication::widgetAt(QCursor::pos())));
  }
  if (hint == m_hint) return;
  m_hint = hint;
  // A display may go away while another shows the hint; iterate over a copy.
  const auto displays = m_displays;
  for (THintDisplay* d : displays)
    if (d->AutoHint()) d->DisplayHint(m_hint);
}

void TApplication::SetHintSource(QWidget* Control) {
  m_hintSource = Control;
  m_hintStale = true;
}

void TApplication::AddHintDisplay(THintDisplay* Display) { m_displays.push_back(Display); }

void TApplication::RemoveHintDisplay(THintDisplay* Display) {
  m_displays.erase(std::remove(m_displays.begin(), m_displays.end(), Display), m_displays.end());
}

void TApplication::HandleException(const std::exception& E) {
  if (OnException) {
    OnException(E);
    return;
  }
  QMessageBox::critical(m_mainForm, m_title, QString::fromUtf8(E.what()));
}
