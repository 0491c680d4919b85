// A seeded monkey on the real window: clicks aimed mostly at controls, drags on band
// grips and elsewhere, the wheel, keys (Cyrillic ones and Alt chords among them),
// typing bursts, the clipboard, resizes down to the window's least size, menus opened
// and left, now and then the long process, and "Закрыть", after which a new window
// takes over. After every batch of steps the window must still make sense (see
// Monkey::Broken). A failure names its seed and step; every choice comes from the seed
// alone, so running that seed again repeats it exactly:
//
//   make soak SEEDS=7 EVENTS=1234            (one seed replayed up to its failing step)
//   make soak EVENTS=100000 SEEDS="1 2 3"    (a long run)
//
// which set MONKEY_SEEDS and MONKEY_EVENTS for this test. MONKEY_BATCH sets the steps
// between checks (1 by default), and MONKEY_TRACE=1 prints every step,
// MONKEY_TRACE=2 also the window's layout after it.
//
// Each run ends with a table of how long each kind of step took to be handled: the
// wall time of its inputs and of settling what they left, the monkey's own choosing
// and checking aside, and the longest single input of each kind (a key's press and
// release, a press, a move, a release, the settling). MONKEY_TIMES names a file that
// receives every step's time, for a table over many processes (tests/tools/soak_report).

#include "form.h"
#include "main_form.h"
#include "menus.h"
#include "step_times.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/graphics.h"
#include "toolkit/menus.h"
#include "toolkit/page_control.h"
#include "toolkit/progress_bar.h"
#include "toolkit/spin_edit.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/tool_bar.h"
#include "toolkit/tool_button.h"
#include "toolkit/track_bar.h"
#include "repaint.h"
#include "toolkit/look.h"
#include "ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QScopeGuard>
#include <QStyleHints>
#include <QPointer>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QWheelEvent>
#include <QWindow>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

const QString kReplay = ReplayCommand(kSanitized);

// Steps per seed in the suite: a few seconds a seed, in either build.
constexpr int kSuiteEvents = kSanitized ? 1500 : 3000;
// Steps per style with the fresh-paint check after each, which paints the whole window.
constexpr int kPaintEvents = kSanitized ? 300 : 1500;
// The long process comes about once in 3700 steps; this step of every run has it, so
// that a short run has it too.
constexpr int kLongProcessStep = 1000;

// A small, fully specified generator, so that a seed means the same on every machine.
class Rng {
 public:
  explicit Rng(uint64_t Seed) : m_state(Seed) {}
  uint64_t Next() {
    uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int Below(int N) { return N <= 0 ? 0 : int(Next() % uint64_t(N)); }
  int Between(int Lo, int Hi) { return Lo + Below(Hi - Lo + 1); }
  bool Chance(int Percent) { return Below(100) < Percent; }
  template <class T>
  T Pick(const std::vector<T>& From) { return From[size_t(Below(int(From.size())))]; }

 private:
  uint64_t m_state;
};

uint64_t Mix(uint64_t H, uint64_t V) { return (H ^ V) * 0x100000001b3ULL; }

// Qt's key code for a printable character: its upper-case form.
Qt::Key KeyOf(QChar C) { return Qt::Key(C.toUpper().unicode()); }

// Words of one script each, as people type them, with digits and punctuation between.
QString RandomText(Rng& R, int Length) {
  static const QString sets[] = {"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "abcdefghijklmnopqrstuvwxyz",
                                 "0123456789", " .,:;/|&-_=+!?()[]'\"\\%@#"};
  QString out;
  out.reserve(Length);
  while (out.size() < Length) {
    const int kind = R.Below(10);
    const QString& set = sets[kind < 4 ? 0 : kind < 7 ? 1 : kind < 8 ? 2 : 3];
    const bool capital = R.Chance(15);
    for (int n = std::min<int>(Length - int(out.size()), R.Between(1, 8)); n > 0; --n) {
      const QChar c = set[R.Below(int(set.size()))];
      out += capital && n == 1 ? c.toUpper() : c;
    }
  }
  return out;
}

// A widget as the trace names it: its own name, or its kind inside its named parent.
QString Describe(const QWidget* W) {
  if (!W) return "nothing";
  if (!W->objectName().isEmpty()) return W->objectName();
  QString parent;
  for (const QWidget* p = W->parentWidget(); p && parent.isEmpty(); p = p->parentWidget()) parent = p->objectName();
  return QString("%1 in %2").arg(W->metaObject()->className(), parent);
}

bool IsText(QWidget* W) { return qobject_cast<QLineEdit*>(W) || dynamic_cast<TEdit*>(W); }

// What a person aims at: widgets that do something when clicked.
bool IsControl(QWidget* W) {
  return qobject_cast<QAbstractButton*>(W) || qobject_cast<QAbstractSlider*>(W) ||
         qobject_cast<QAbstractSpinBox*>(W) || qobject_cast<QComboBox*>(W) || IsText(W) ||
         qobject_cast<QAbstractItemView*>(W) || qobject_cast<QTabBar*>(W) || qobject_cast<TCoolBand*>(W) ||
         qobject_cast<TProgressBar*>(W) || qobject_cast<QSizeGrip*>(W);
}

// Warnings that random input provokes by design: events nobody takes, points outside
// the window while a drag runs.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
  if (Type == QtWarningMsg && (Message.contains("not accepted by receiving widget") ||
                               Message.contains("occurs outside target window") ||
                               Message.startsWith("This plugin does not support")))
    return;
  previousHandler(Type, Context, Message);
}

class Monkey;

// Drives every menu that opens, from inside the menu's own loop, and turns away any
// dialog: a dialog here can only be an error message.
class PopupWatcher : public QObject {
 public:
  explicit PopupWatcher(Monkey* M) : m_monkey(M) { qApp->installEventFilter(this); }
  ~PopupWatcher() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* Watched, QEvent* E) override;

 private:
  Monkey* m_monkey;
};

class Monkey {
 public:
  Monkey(uint64_t Seed, int Batch, int Trace) : m_seed(Seed), m_rng(Seed), m_batch(Batch), m_trace(Trace) {}

  // Runs Events steps; returns the first fault found, or an empty string.
  QString Run(int Events);
  uint64_t Digest() const { return m_digest; }
  int Steps() const { return m_done; }
  int Windows() const { return m_windows; }
  int LongRuns() const { return m_longRuns; }
  const StepTimes& Times() const { return m_times; }

  // After every check, the window must also show what painting it afresh shows.
  void CheckPaint(bool On) { m_checkPaint = On; }

  void DriveMenu(QPointer<QMenu> Menu);
  void DialogShown(QDialog* Dialog);

 private:
  void OpenWindow();
  QString CloseWindow();
  void Act();
  void Settle();
  QString Broken() const;
  QString StalePixels() const;
  void Note(const QString& What);
  QString Failure(const QString& What) const;
  void Record();

  // Counts the time until it goes as the step's handling time, once however deeply
  // the inputs nest (a click that opens a menu drives the menu from inside).
  class Handling {
   public:
    explicit Handling(Monkey* M) : m_monkey(M) {
      if (m_monkey->m_handling++ == 0) m_clock.start();
    }
    ~Handling() {
      if (--m_monkey->m_handling > 0) return;
      const qint64 ns = m_clock.nsecsElapsed();
      m_monkey->m_handledNs += ns;
      m_monkey->m_longestInputNs = std::max(m_monkey->m_longestInputNs, ns);
    }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

   private:
    Monkey* m_monkey;
    QElapsedTimer m_clock;
  };

  // Input, all of it through the window as the display server would deliver it.
  QWindow* Win() const { return Form1->windowHandle(); }
  QPoint InWindow(QWidget* W, QPoint P) const { return W->mapTo(Form1, P); }
  void Press(QPoint At, Qt::MouseButton B = Qt::LeftButton, Qt::KeyboardModifiers M = {});
  void MoveHeld(QPoint To);
  void Release(QPoint At);
  void Click(QPoint At, Qt::MouseButton B = Qt::LeftButton, Qt::KeyboardModifiers M = {});
  void Key(Qt::Key K, const QString& Text = {}, Qt::KeyboardModifiers M = {});
  void Type(const QString& Text);

  std::vector<QWidget*> Controls() const;
  QWidget* PickControl();
  QPoint PointIn(QWidget* W);
  QPoint PointOnWindow();

  void ClickControl();
  void ClickAnywhere();
  void DragBand();
  void DragControl();
  void Wheel();
  void PressKey();
  void TypeBurst();
  void UseClipboard();
  void Resize();
  void Hover();
  void SwitchPage();
  void LongProcess();

  uint64_t m_seed;
  Rng m_rng;
  int m_batch;
  int m_trace;
  int m_step = 0;
  int m_done = 0;  // steps run to their end
  int m_menusThisStep = 0;
  uint64_t m_digest = 0xcbf29ce484222325ULL;
  int m_windows = 0;
  int m_longRuns = 0;
  bool m_allowLong = false;
  bool m_checkPaint = false;
  QPoint m_held;  // where the held button was pressed, in the window
  Qt::MouseButton m_heldButton = Qt::NoButton;
  QStringList m_errors;  // faults seen while a step ran: messages, stuck menus
  std::deque<QString> m_recent;
  const char* m_kind = "";  // the kind of the step running, as the times table names it
  int m_handling = 0;
  qint64 m_handledNs = 0;
  qint64 m_longestInputNs = 0;
  StepTimes m_times;
  std::vector<QPointer<QWidget>> m_named;  // every named component of the window
};

bool PopupWatcher::eventFilter(QObject* Watched, QEvent* E) {
  if (E->type() == QEvent::Show && Watched->isWidgetType()) {
    if (auto* menu = qobject_cast<QMenu*>(Watched))
      QTimer::singleShot(0, qApp, [this, m = QPointer<QMenu>(menu)] { m_monkey->DriveMenu(m); });
    else if (auto* dialog = qobject_cast<QDialog*>(Watched))
      m_monkey->DialogShown(dialog);
  }
  return false;
}

QString Monkey::Run(int Events) {
  PopupWatcher watcher(this);
  QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
  QApplication::clipboard()->clear();
  Application->OnException = [this](const std::exception& E) {
    m_errors << QString("an error message was raised: %1").arg(QString::fromUtf8(E.what()));
  };
  previousHandler = qInstallMessageHandler(QuietHandler);
  OpenWindow();

  QString fault;
  for (m_step = 0; m_step < Events; ++m_step) {
    m_menusThisStep = 0;
    m_handledNs = 0;
    m_longestInputNs = 0;
    {
      ui::MenuGuard guard(kSanitized ? 15000 : 5000);
      if (m_step == kLongProcessStep) {
        m_kind = "long process";
        LongProcess();
      } else {
        Act();
      }
      Settle();
      if (guard.Fired()) m_errors << "a menu stayed open until the guard closed it";
    }
    // A menu runs inside the input that opened it, however it was opened.
    m_times.Add({QString::fromLatin1(m_menusThisStep > 0 ? "menu" : m_kind), int(m_seed), m_step, m_handledNs / 1000,
                 m_longestInputNs / 1000});
    if (m_trace)
      Note(QString("  handled in %1 ms, the longest input %2 ms")
               .arg(double(m_handledNs) / 1e6, 0, 'f', 2)
               .arg(double(m_longestInputNs) / 1e6, 0, 'f', 2));
    if (!m_errors.isEmpty()) {
      fault = m_errors.join("; ");
    } else if (!Form1->isVisible()) {
      fault = CloseWindow();
      if (fault.isEmpty()) OpenWindow();
    } else if ((m_step + 1) % m_batch == 0 || m_step + 1 == Events) {
      fault = Broken();
      if (fault.isEmpty()) fault = StalePixels();
    }
    if (!fault.isEmpty()) break;
    Record();
    m_done = m_step + 1;
    if (m_done % 10000 == 0 && Events > m_done) {
      std::printf("seed %llu: %d events, the address edit holds %lld characters\n",
                  static_cast<unsigned long long>(m_seed), m_done, static_cast<long long>(Form1->Edit1->Text().size()));
      std::fflush(stdout);
    }
  }
  if (!fault.isEmpty()) fault = Failure(fault);

  qInstallMessageHandler(previousHandler);
  Application->OnException = nullptr;
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (Form1) ui::CloseForm();
  return fault;
}

void Monkey::OpenWindow() {
  // A button held when the last window went stays held in QTest's mind otherwise.
  QTestPrivate::qtestMouseButtons = Qt::NoButton;
  m_heldButton = Qt::NoButton;
  ui::OpenForm();
  // A window manager keeps a window at least a pixel wide and high, however far the
  // size grip is dragged; the offscreen platform has none, and unmaps an empty window.
  Form1->setMinimumSize(Form1->minimumSize().expandedTo(QSize(1, 1)));
  ++m_windows;
  m_named.clear();
  for (QWidget* w : Form1->findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) m_named.emplace_back(w);
  // The long process takes a second; the monkey runs it only when it means to.
  TNotifyEvent run = Form1->ButtonLongProcess->OnClick;
  Form1->ButtonLongProcess->OnClick = [this, run](TObject* Sender) {
    if (!m_allowLong) return;
    ++m_longRuns;
    run(Sender);
  };
}

// The window was closed ("Закрыть" or its close box): it went cleanly if it is hidden,
// nothing of it is left open, and destroying it leaves no window of it behind.
QString Monkey::CloseWindow() {
  if (QApplication::activePopupWidget()) return "a popup outlived its closed window";
  QPointer<TForm1> form(Form1);
  ui::CloseForm();
  if (form) return "the closed window was not destroyed";
  for (const QPointer<QWidget>& w : m_named)
    if (w) return QString("%1 outlived its window").arg(w->objectName());
  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !w->inherits("QTipLabel")) ++windows;
  if (windows) return QString("%1 windows stayed open after the window closed").arg(windows);
  Note("window closed; a new one opens");
  return {};
}

void Monkey::Record() {
  uint64_t h = Mix(m_digest, uint64_t(m_step));
  h = Mix(h, uint64_t(Form1->width()) << 16 | uint64_t(Form1->height()));
  h = Mix(h, uint64_t(Form1->PageControl1->ActivePageIndex()));
  for (TSpinEdit* s : Form1->findChildren<TSpinEdit*>()) h = Mix(h, uint64_t(s->Value()));
  for (TComboBox* c : Form1->findChildren<TComboBox*>()) h = Mix(h, uint64_t(c->ItemIndex() + 1));
  for (TTrackBar* t : Form1->findChildren<TTrackBar*>()) h = Mix(h, uint64_t(t->Position()));
  for (int i = 0; i < Form1->CoolBar1->Bands().Count(); ++i) {
    TCoolBand* b = Form1->CoolBar1->Bands()[i];
    h = Mix(h, uint64_t(b->geometry().x()) << 32 | uint64_t(b->geometry().y()) << 16 | uint64_t(b->width()));
  }
  h = Mix(h, qHash(Form1->Edit1->Text()));
  if (QWidget* f = QApplication::focusWidget()) h = Mix(h, qHash(f->objectName()));
  m_digest = h;
  if (m_trace > 1) {
    QString bands;
    for (int i = 0; i < Form1->CoolBar1->Bands().Count(); ++i) {
      const QRect g = Form1->CoolBar1->Bands()[i]->geometry();
      bands += QString(" %1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    }
    Note(QString("  window %1x%2 (least %3x%4), cool bar %5x%6, bands%7")
             .arg(Form1->width()).arg(Form1->height()).arg(Form1->minimumWidth()).arg(Form1->minimumHeight())
             .arg(Form1->CoolBar1->width()).arg(Form1->CoolBar1->height()).arg(bands));
  }
}

void Monkey::Note(const QString& What) {
  const QString line = QString("step %1: %2").arg(m_step).arg(What);
  if (m_trace) {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    std::fprintf(stderr, "%7lld ms %s\n", static_cast<long long>(clock.elapsed()), qPrintable(line));
  }
  m_recent.push_back(line);
  if (m_recent.size() > 12) m_recent.pop_front();
}

QString Monkey::Failure(const QString& What) const {
  QString out = QString("seed %1, step %2: %3\n  replay: %4\n  the last steps:")
                    .arg(m_seed)
                    .arg(m_step)
                    .arg(What, kReplay.arg(m_seed).arg(m_step + 1));
  for (const QString& line : m_recent) out += "\n    " + line;
  return out;
}

// Where W lies in Ancestor's coordinates.
QRect RectIn(const QWidget* W, const QWidget* Ancestor) { return QRect(W->mapTo(Ancestor, QPoint(0, 0)), W->size()); }

QString Show(const QRect& R) { return QString("%1,%2 %3x%4").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height()); }

// Each button of a tool bar in a shown band lies whole where the user sees the bar (the
// bar clipped by its band and the cool bar), or is listed in the chevron's menu, with
// the chevron whole in sight: in a row, a column, or rows that wrap.
QString ButtonsOutOfSight(TToolBar* Tools, TCoolBand* Band, TCoolBar* Bar) {
  const QRect seen = RectIn(Tools, Bar) & Band->geometry() & Bar->rect();
  const QString where = QString(" in band %1 of %2, bar %3 (%4%5), sight %6")
                            .arg(Band->Index()).arg(Show(Band->geometry()), Show(RectIn(Tools, Bar)),
                                 Bar->Vertical() ? "upright" : "across", Tools->Wrapable() ? ", wrapping" : "",
                                 Show(seen));
  QWidget* chevron = Tools->Chevron();
  for (int k = 0; k < Tools->ButtonCount(); ++k) {
    TToolButton* b = Tools->Buttons(k);
    if (Tools->InChevron(b)) {
      if (b->isVisible()) return QString("%1 is shown and in the chevron%2").arg(b->objectName(), where);
      if (!chevron || !seen.contains(RectIn(chevron, Bar)))
        return QString("%1 is in a chevron out of sight (%2)%3")
            .arg(b->objectName(), chevron ? Show(RectIn(chevron, Bar)) : "none", where);
      continue;
    }
    if (b->isHidden()) continue;
    if (!b->isVisible() || !seen.contains(RectIn(b, Bar)))
      return QString("%1 lies out of sight at %2%3").arg(b->objectName(), Show(RectIn(b, Bar)), where);
  }
  return {};
}

// What counts as a control of its own for overlaps: the window's components, the bands,
// the tool bars' buttons and chevrons. Qt's own parts belong to their control; the
// picture holders lie beneath the page area by design and are checked apart.
bool CountsAsControl(QWidget* W) {
  if (!W->isVisible() || W->isWindow() || dynamic_cast<TImage*>(W)) return false;
  return dynamic_cast<TControl*>(W) || qobject_cast<TCoolBand*>(W) || W->objectName() == "Chevron";
}

// No two visible controls of one parent share a pixel of that parent. The page
// switcher stands in the tab row's free end: it covers neither a tab nor the tab row's
// scroll buttons, and reaches down to the page's top edge at most, as stored.
QString Overlapping(TForm1* F) {
  QList<QWidget*> parents = F->findChildren<QWidget*>();
  parents.prepend(F);
  for (QWidget* parent : parents) {
    if (!parent->isVisible()) continue;
    QList<QWidget*> kids;
    for (QObject* o : parent->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && CountsAsControl(w)) kids << w;
    for (int i = 0; i < kids.size(); ++i)
      for (int j = i + 1; j < kids.size(); ++j) {
        QWidget *a = kids[i], *b = kids[j];
        const bool switcher = (a == F->TrackBar2 && b == F->PageControl1) || (b == F->TrackBar2 && a == F->PageControl1);
        if (switcher) continue;
        const QRect both = a->geometry() & b->geometry() & parent->rect();
        if (!both.isEmpty())
          return QString("%1 at %2 and %3 at %4 overlap in %5")
              .arg(Describe(a), Show(a->geometry()), Describe(b), Show(b->geometry()), Describe(parent));
      }
  }
  QWidget* area = F->TrackBar2->parentWidget();
  const QRect switcher = F->TrackBar2->geometry() & area->rect();
  if (!F->TrackBar2->isVisible() || switcher.isEmpty()) return {};
  QTabBar* tabs = F->PageControl1->tabBar();
  const QRect row = RectIn(tabs, area);
  QList<QPair<QString, QRect>> parts;
  for (int i = 0; i < tabs->count(); ++i)
    parts << qMakePair(QString("tab %1").arg(i), tabs->tabRect(i).translated(row.topLeft()) & row);
  for (QObject* o : tabs->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible())
      parts << qMakePair(QString("the tab row's %1").arg(w->metaObject()->className()), RectIn(w, area) & row);
  if (QWidget* page = F->PageControl1->ActivePage())
    parts << qMakePair(QString("the page below its top edge"), RectIn(page, area).adjusted(0, 1, 0, 0));
  for (const auto& [what, r] : parts)
    if (r.intersects(switcher)) return QString("the page switcher at %1 covers %2 at %3").arg(Show(switcher), what, Show(r));
  return {};
}

// No caption is cut: what each text needs fits the room its control draws it in. Room
// is the control's own (a control the small window clips shows its text whole again
// when the window grows); texts that scroll (edits, spin editors) and status panels,
// which cut a long text at the panel's edge by design, are not captions.
QString CutCaption(TForm1* F) {
  auto cut = [](QWidget* w, const QString& text, int need, int room) {
    return QString("the caption \"%1\" of %2 needs %3 px and has %4").arg(text, Describe(w)).arg(need).arg(room);
  };
  for (QWidget* w : F->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const QFontMetrics fm = w->fontMetrics();
    QStyle* style = w->style();
    if (auto* b = dynamic_cast<TToolButton*>(w)) {
      auto* bar = dynamic_cast<TToolBar*>(b->parentWidget());
      if (!bar || !bar->ShowCaptions() || b->IsGap()) continue;
      const QString text = StripAccelerator(b->Caption());
      int room = b->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
      if (b->Style() == tbsDropDown) room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, bar);
      if (bar->Images() && bar->List()) room -= bar->ImageSize().width() + 4;
      if (fm.horizontalAdvance(text) > room) return cut(b, text, fm.horizontalAdvance(text), room);
    } else if (auto* band = qobject_cast<TCoolBand*>(w)) {
      const QRect r = band->TextRect();
      if (r.isNull()) continue;
      const QFontMetrics bfm = band->fontMetrics();
      if (bfm.horizontalAdvance(band->Text()) > r.width() || !band->rect().contains(r))
        return cut(band, band->Text(), bfm.horizontalAdvance(band->Text()), (r & band->rect()).width());
    } else if (auto* label = dynamic_cast<TLabel*>(w)) {
      if (label->sizeHint().width() > label->width()) return cut(label, label->text(), label->sizeHint().width(), label->width());
    } else if (auto* box = dynamic_cast<TCheckBox*>(w)) {
      QStyleOptionButton opt;
      opt.initFrom(box);
      opt.text = box->text();
      const int room = style->subElementRect(QStyle::SE_CheckBoxContents, &opt, box).width();
      const int need = fm.size(Qt::TextShowMnemonic, box->text()).width();
      if (need > room) return cut(box, box->text(), need, room);
    } else if (auto* button = dynamic_cast<TButton*>(w)) {
      const int need = fm.horizontalAdvance(StripAccelerator(button->text())) +
                       2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      if (need > button->width()) return cut(button, button->text(), need, button->width());
    } else if (auto* group = dynamic_cast<TGroupBox*>(w)) {
      if (group->minimumSizeHint().width() > group->width())
        return cut(group, group->title(), group->minimumSizeHint().width(), group->width());
    } else if (auto* combo = dynamic_cast<TComboBox*>(w); combo && !combo->isEditable()) {
      // A box one types in scrolls its text, as an edit does; a pick-only one shows an item.
      QStyleOptionComboBox opt;
      opt.initFrom(combo);
      opt.frame = combo->hasFrame();
      const int room = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width();
      if (fm.horizontalAdvance(combo->currentText()) > room)
        return cut(combo, combo->currentText(), fm.horizontalAdvance(combo->currentText()), room);
    } else if (auto* list = dynamic_cast<TCheckListBox*>(w)) {
      if (list->sizeHintForColumn(0) > list->viewport()->width())
        return cut(list, "its entries", list->sizeHintForColumn(0), list->viewport()->width());
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        QStyleOptionTab opt;
        opt.initFrom(tabs);
        opt.shape = tabs->shape();
        opt.text = tabs->tabText(i);
        opt.rect = tabs->tabRect(i);
        const int room = style->subElementRect(QStyle::SE_TabBarTabText, &opt, tabs).width();
        const int need = fm.size(Qt::TextShowMnemonic, opt.text).width();
        if (need > room) return cut(tabs, opt.text, need, room);
      }
    }
  }
  return {};
}

// What must hold whenever no handler runs.
QString Monkey::Broken() const {
  TForm1* f = Form1;
  const int page = f->PageControl1->ActivePageIndex();
  if (f->TrackBar2->Position() != page || !f->PageControl1->ActivePage() ||
      f->PageControl1->ActivePage()->PageIndex() != page || !f->PageControl1->ActivePage()->isVisible())
    return QString("the page switcher stands at %1 while page %2 is shown").arg(f->TrackBar2->Position()).arg(page);

  for (TSpinEdit* s : f->findChildren<TSpinEdit*>())
    if (s->Value() < s->MinValue() || s->Value() > s->MaxValue())
      return QString("%1 holds %2 outside %3..%4").arg(s->objectName()).arg(s->Value()).arg(s->MinValue()).arg(s->MaxValue());
  for (TTrackBar* t : f->findChildren<TTrackBar*>())
    if (t->Min() > t->Max() || t->Position() < t->Min() || t->Position() > t->Max())
      return QString("%1 stands at %2 outside %3..%4").arg(t->objectName()).arg(t->Position()).arg(t->Min()).arg(t->Max());
  for (TProgressBar* p : f->findChildren<TProgressBar*>())
    if (p->Min() > p->Max() || p->Position() < p->Min() || p->Position() > p->Max())
      return QString("%1 stands at %2 outside %3..%4").arg(p->objectName()).arg(p->Position()).arg(p->Min()).arg(p->Max());
  for (TComboBox* c : f->findChildren<TComboBox*>())
    if (c->ItemIndex() < -1 || c->ItemIndex() >= c->ItemCount())
      return QString("%1 has item %2 of %3").arg(c->objectName()).arg(c->ItemIndex()).arg(c->ItemCount());

  TCoolBar* bar = f->CoolBar1;
  if (bar->Bands().Count() != 3) return QString("the cool bar has %1 bands").arg(bar->Bands().Count());
  QList<QWidget*> held;
  for (int i = 0; i < 3; ++i) {
    TCoolBand* b = bar->Bands()[i];
    QWidget* c = b->Control() ? b->Control()->Widget() : nullptr;
    if (!c || c->parentWidget() != b) return QString("band %1 lost its control").arg(i);
    if (b->parentWidget() != bar) return QString("band %1 left the cool bar").arg(i);
    if (held.contains(c)) return QString("%1 stands in two bands").arg(c->objectName());
    held << c;
    if (b->Shown() != b->isVisible() || c->isVisible() != b->Shown())
      return QString("band %1 is %2 shown, its control %3").arg(i).arg(b->Shown() ? "" : "not").arg(c->isVisible() ? "visible" : "hidden");
    if (b->Shown() && !c->geometry().isEmpty() && !b->rect().contains(c->geometry()))
      return QString("%1 lies outside its band, at %2,%3 %4x%5 in a band of %6x%7")
          .arg(c->objectName()).arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height()).arg(b->width()).arg(b->height());
  }
  // Nothing of the bars is pushed out of sight: the shown bands tile the bar, and each
  // button lies whole in sight or is in its bar's chevron menu.
  int area = 0;
  for (int i = 0; i < 3; ++i) {
    TCoolBand* b = bar->Bands()[i];
    if (!b->Shown()) continue;
    area += b->width() * b->height();
    if (!bar->rect().contains(b->geometry()))
      return QString("band %1 lies outside the cool bar: at %2,%3 %4x%5 in a bar of %6x%7%8")
          .arg(i).arg(b->x()).arg(b->y()).arg(b->width()).arg(b->height()).arg(bar->width()).arg(bar->height())
          .arg(bar->Vertical() ? ", upright" : "");
    if (auto* tools = dynamic_cast<TToolBar*>(b->Control()))
      if (QString fault = ButtonsOutOfSight(tools, b, bar); !fault.isEmpty()) return fault;
  }
  if (area != bar->width() * bar->height())
    return QString("the bands cover %1 of the cool bar's %2 pixels").arg(area).arg(bar->width() * bar->height());
  if (!f->rect().contains(bar->geometry())) return "the cool bar lies outside the window";
  if (QString fault = Overlapping(f); !fault.isEmpty()) return fault;
  if (QString fault = CutCaption(f); !fault.isEmpty()) return fault;
  // The picture holders lie wholly beneath the controls stacked above them.
  for (TImage* picture : {f->Image1, f->Image2}) {
    QRegion uncovered(picture->geometry() & f->rect());
    const QObjectList& kids = f->children();
    for (qsizetype i = kids.indexOf(picture) + 1; i < kids.size(); ++i)
      if (auto* w = qobject_cast<QWidget*>(kids[i]); w && w->isVisible() && !w->isWindow()) uncovered -= w->geometry();
    if (!uncovered.isEmpty())
      return QString("%1, a picture holder, shows at %2").arg(picture->objectName(), Show(uncovered.boundingRect()));
  }
  for (QWidget* c : {static_cast<QWidget*>(f->ToolBar1), static_cast<QWidget*>(f->ToolBar2), static_cast<QWidget*>(f->Edit1)})
    if (!held.contains(c)) return QString("%1 is in no band").arg(c->objectName());
  for (const QPointer<QWidget>& w : m_named) {
    if (!w) return "a component of the window was destroyed";
    if (w->window() != f && !qobject_cast<QMenu*>(w)) return QString("%1 lies outside its window").arg(w->objectName());
  }

  if (f->StatusBar1->Panels().Count() != 3) return "the status bar lost a panel";
  if (f->StatusBar1->Panels()[1]->Text() != f->Edit1->Text())
    return QString("panel 1 shows \"%1\", the address edit \"%2\"").arg(f->StatusBar1->Panels()[1]->Text().left(40), f->Edit1->Text().left(40));
  const QRect sb = f->StatusBar1->geometry();
  if (!f->StatusBar1->isVisible() || sb.x() != 0 || sb.width() != f->width() || sb.y() + sb.height() != f->height())
    return QString("the status bar lies at %1,%2 %3x%4 in a window of %5x%6")
        .arg(sb.x()).arg(sb.y()).arg(sb.width()).arg(sb.height()).arg(f->width()).arg(f->height());

  int windows = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != f && w->isVisible() && !w->inherits("QTipLabel")) {
      if (!qobject_cast<QMenu*>(w) && !w->inherits("QComboBoxPrivateContainer"))
        return QString("a stray window is open: %1 %2").arg(w->metaObject()->className(), w->objectName());
      ++windows;
    }
  if (windows) return "a popup stayed open after the step";
  return {};
}

// No repaint of the step left stale pixels behind, in whatever style the run has.
QString Monkey::StalePixels() const {
  if (!m_checkPaint) return {};
  const QString stale = repaint::Stale(Form1);
  if (!stale.isEmpty()) {
    ui::Screenshot(QPixmap::fromImage(repaint::Shown(Form1)), "monkey-stale-" + StyleName());
    ui::Screenshot(QPixmap::fromImage(repaint::Fresh(Form1)), "monkey-fresh-" + StyleName());
  }
  return stale;
}

// Ends whatever a step left half done: a held button, an open list or menu, a window
// that lost activation to a closed menu.
void Monkey::Settle() {
  Handling handling(this);
  if (m_heldButton != Qt::NoButton && Form1 && Form1->isVisible()) Release(m_held);
  Rng r(Mix(Mix(m_seed, uint64_t(m_step)), 0x5e771e));
  for (int round = 0; round < 6; ++round) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) break;
    if (qobject_cast<QMenu*>(popup) || round > 3) {
      Key(Qt::Key_Escape);
    } else {
      // An open list: leave it, or pick an item with the keys.
      const int choice = r.Below(3);
      if (choice == 0) {
        Key(Qt::Key_Escape);
      } else {
        for (int i = r.Below(4); i > 0; --i) Key(choice == 1 ? Qt::Key_Down : Qt::Key_Up);
        Key(Qt::Key_Return);
      }
    }
    QCoreApplication::processEvents();
  }
  if (QWidget* popup = QApplication::activePopupWidget()) {
    m_errors << QString("a %1 did not close on Esc").arg(popup->metaObject()->className());
    popup->close();
  }
  QCoreApplication::processEvents();
  if (Form1 && Form1->isVisible() && QApplication::activeWindow() != Form1) {
    Form1->activateWindow();
    QCoreApplication::processEvents();
  }
  // A closed list gives the focus back to the window, as a desktop does; offscreen a
  // list closed while no window was active keeps it.
  if (Form1 && Form1->isVisible() && QApplication::focusWidget() && QApplication::focusWidget()->window() != Form1) {
    if (QWidget* last = Form1->focusWidget()) last->setFocus(Qt::PopupFocusReason);
    else Form1->setFocus(Qt::PopupFocusReason);
  }
}

void Monkey::DialogShown(QDialog* Dialog) {
  m_errors << QString("a dialog opened: %1").arg(Dialog->windowTitle());
  QTimer::singleShot(0, Dialog, &QDialog::reject);
}

// Runs inside the menu's own loop: a few moves through it, then a choice, a move to a
// neighbour menu, a click elsewhere, or Esc. Its own generator keeps the steps' draws
// apart from how many menus a step opened.
void Monkey::DriveMenu(QPointer<QMenu> Menu) {
  if (!Menu || !Menu->isVisible() || !Form1) return;
  ++m_menusThisStep;
  Rng r(Mix(Mix(m_seed, uint64_t(m_step)), uint64_t(m_menusThisStep)));
  // The press that opened the menu is released over it, as a hand lets go.
  if (m_heldButton != Qt::NoButton) {
    const QPoint global = Form1->mapToGlobal(m_held);
    QTest::mouseRelease(Menu->windowHandle(), m_heldButton, {}, Menu->mapFromGlobal(global));
    m_heldButton = Qt::NoButton;
    if (!Menu || !Menu->isVisible()) return;
  }
  const QList<QAction*> items = Menu->actions();
  for (int round = 0; round < 5 && Menu && Menu->isVisible(); ++round) {
    const int choice = m_menusThisStep > 6 ? 0 : r.Below(100);
    if (choice < 18) {
      Note("menu: Esc");
      QTest::keyClick(Menu, Qt::Key_Escape);
    } else if (choice < 45) {
      const int n = r.Between(1, 5);
      const bool up = r.Chance(30);
      Note(QString("menu: %1 x%2").arg(up ? "Up" : "Down").arg(n));
      for (int i = 0; i < n && Menu; ++i) QTest::keyClick(Menu, up ? Qt::Key_Up : Qt::Key_Down);
    } else if (choice < 58) {
      Note("menu: Enter");
      QTest::keyClick(Menu, r.Chance(50) ? Qt::Key_Return : Qt::Key_Enter);
    } else if (choice < 70) {
      const bool left = r.Chance(50);
      Note(QString("menu: %1").arg(left ? "Left" : "Right"));
      QTest::keyClick(Menu, left ? Qt::Key_Left : Qt::Key_Right);
    } else if (choice < 78) {
      const QString letter = RandomText(r, 1).toLower();
      const bool alt = r.Chance(40);
      Note(QString("menu: %1%2").arg(alt ? "Alt+" : "", letter));
      QTest::sendKeyEvent(QTest::Click, Menu, KeyOf(letter[0]), alt ? letter.toUpper() : letter,
                          alt ? Qt::AltModifier : Qt::NoModifier);
    } else if (choice < 92 && !items.isEmpty()) {
      QAction* item = items[r.Below(int(items.size()))];
      const QRect at = Menu->actionGeometry(item);
      Note(QString("menu: click \"%1\"").arg(item->text()));
      QTest::mouseMove(Menu->windowHandle(), at.center());
      if (Menu && Menu->isVisible()) QTest::mouseClick(Menu->windowHandle(), Qt::LeftButton, {}, at.center());
    } else {
      // A click beside the menu, maybe on another menu button: the menu gives way.
      const QPoint at(r.Below(std::max(1, Form1->width())), r.Below(std::max(1, Form1->height())));
      Note(QString("menu: click the window at %1,%2").arg(at.x()).arg(at.y()));
      const QPoint local = Menu->mapFromGlobal(Form1->mapToGlobal(at));
      QTest::mouseClick(Menu->windowHandle(), Qt::LeftButton, {}, local);
    }
  }
  if (Menu && Menu->isVisible()) {
    QTest::keyClick(Menu, Qt::Key_Escape);
    if (Menu && Menu->isVisible()) m_errors << "a menu did not close on Esc";
  }
}

void Monkey::Press(QPoint At, Qt::MouseButton B, Qt::KeyboardModifiers M) {
  Handling handling(this);
  m_held = At;
  m_heldButton = B;
  QTest::mousePress(Win(), B, M, At);
}

void Monkey::MoveHeld(QPoint To) {
  if (m_heldButton == Qt::NoButton || !Form1 || !Form1->isVisible()) return;
  Handling handling(this);
  QTest::mouseMove(Win(), To);
}

void Monkey::Release(QPoint At) {
  if (m_heldButton == Qt::NoButton || !Form1 || !Form1->isVisible()) return;
  const Qt::MouseButton b = m_heldButton;
  m_heldButton = Qt::NoButton;
  Handling handling(this);
  QTest::mouseRelease(Win(), b, {}, At);
}

void Monkey::Click(QPoint At, Qt::MouseButton B, Qt::KeyboardModifiers M) {
  Press(At, B, M);
  Release(At);
}

// Keys go where the system sends them: the open popup, else the focus.
void Monkey::Key(Qt::Key K, const QString& Text, Qt::KeyboardModifiers M) {
  Handling handling(this);
  if (!QApplication::activePopupWidget()) {
    if (!Form1 || !Form1->isVisible()) return;
    // Keys reach only an active window, which a person gets by clicking it.
    if (!QGuiApplication::focusWindow() && !QApplication::focusWidget() && !QApplication::activeWindow()) {
      Form1->activateWindow();
      QCoreApplication::processEvents();
    }
    if (!QGuiApplication::focusWindow() && !QApplication::focusWidget() && !QApplication::activeWindow()) {
      m_errors << QString("the window (%1x%2) could not be made active").arg(Form1->width()).arg(Form1->height());
      return;
    }
  }
  QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), K, Text, M);
}

void Monkey::Type(const QString& Text) {
  for (QChar c : Text) {
    if (!Form1 || !Form1->isVisible()) return;
    Key(KeyOf(c), QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
  }
}

std::vector<QWidget*> Monkey::Controls() const {
  std::vector<QWidget*> out;
  for (QWidget* w : Form1->findChildren<QWidget*>())
    if (IsControl(w) && w->isVisible() && !w->visibleRegion().isEmpty()) out.push_back(w);
  return out;
}

// Half the time one of the shown page, as a person works the page in front of them.
QWidget* Monkey::PickControl() {
  std::vector<QWidget*> controls = Controls();
  if (m_rng.Chance(50)) {
    std::vector<QWidget*> onPage;
    QWidget* page = Form1->PageControl1->ActivePage();
    for (QWidget* w : controls)
      if (page && page->isAncestorOf(w)) onPage.push_back(w);
    if (!onPage.empty()) controls.swap(onPage);
  }
  return controls.empty() ? nullptr : m_rng.Pick(controls);
}

// A point of a widget's visible part, in the window.
QPoint Monkey::PointIn(QWidget* W) {
  const QRegion visible = W->visibleRegion();
  std::vector<QRect> rects(visible.begin(), visible.end());
  QRect r = m_rng.Pick(rects);
  if (auto* band = qobject_cast<TCoolBand*>(W); band && m_rng.Chance(60)) r = band->GripRect() & r;
  if (auto* tabs = qobject_cast<QTabBar*>(W); tabs && m_rng.Chance(80)) r = tabs->tabRect(m_rng.Below(tabs->count())) & r;
  // An entry of a list, often its check mark.
  if (auto* view = qobject_cast<QAbstractItemView*>(W); view && view->model() && view->model()->rowCount() > 0) {
    QRect item = view->visualRect(view->model()->index(m_rng.Below(view->model()->rowCount()), 0));
    item.translate(view->viewport()->pos());
    if (m_rng.Chance(60)) item.setWidth(std::min(item.width(), 18));
    if (!(item & r).isEmpty()) r = item & r;
  }
  if (r.isEmpty()) r = rects.front();
  return InWindow(W, QPoint(r.x() + m_rng.Below(r.width()), r.y() + m_rng.Below(r.height())));
}

QPoint Monkey::PointOnWindow() { return QPoint(m_rng.Below(Form1->width()), m_rng.Below(Form1->height())); }

void Monkey::ClickControl() {
  QWidget* w = PickControl();
  if (!w) return ClickAnywhere();
  const QPoint at = PointIn(w);
  const int kind = m_rng.Below(100);
  Qt::KeyboardModifiers mods;
  if (m_rng.Chance(8)) mods = m_rng.Chance(50) ? Qt::ShiftModifier : Qt::ControlModifier;
  if (kind < 8) {
    Note(QString("right click %1 at %2,%3").arg(Describe(w), QString::number(at.x()), QString::number(at.y())));
    Click(at, Qt::RightButton, mods);
  } else if (kind < 14) {
    Note(QString("double click %1 at %2,%3").arg(Describe(w), QString::number(at.x()), QString::number(at.y())));
    Handling handling(this);
    QTest::mouseDClick(Win(), Qt::LeftButton, mods, at);
  } else {
    Note(QString("click %1 at %2,%3").arg(Describe(w), QString::number(at.x()), QString::number(at.y())));
    Click(at, Qt::LeftButton, mods);
  }
}

void Monkey::ClickAnywhere() {
  const QPoint at = PointOnWindow();
  Note(QString("click the window at %1,%2").arg(at.x()).arg(at.y()));
  Click(at);
}

void Monkey::DragBand() {
  TCoolBar* bar = Form1->CoolBar1;
  std::vector<TCoolBand*> bands;
  for (int i = 0; i < bar->Bands().Count(); ++i)
    if (bar->Bands()[i]->isVisible() && !bar->Bands()[i]->visibleRegion().isEmpty()) bands.push_back(bar->Bands()[i]);
  if (bands.empty()) return ClickAnywhere();
  TCoolBand* band = m_rng.Pick(bands);
  const QRect grip = band->GripRect();
  const QPoint start = InWindow(band, QPoint(grip.x() + m_rng.Below(std::max(1, grip.width())),
                                             grip.y() + m_rng.Below(std::max(1, grip.height()))));
  QString path;
  Press(start);
  QPoint at = start;
  for (int i = m_rng.Between(1, 6); i > 0; --i) {
    at = InWindow(bar, QPoint(m_rng.Between(-40, bar->width() + 40), m_rng.Between(-30, bar->height() + 60)));
    path += QString(" %1,%2").arg(at.x()).arg(at.y());
    MoveHeld(at);
  }
  Note(QString("drag band %1 from %2,%3 via%4").arg(band->Index()).arg(start.x()).arg(start.y()).arg(path));
  Release(at);
}

void Monkey::DragControl() {
  QWidget* w = PickControl();
  if (!w) return ClickAnywhere();
  const QPoint start = PointIn(w);
  QString path;
  Press(start);
  QPoint at = start;
  for (int i = m_rng.Between(1, 5); i > 0; --i) {
    at += QPoint(m_rng.Between(-150, 150), m_rng.Between(-60, 60));
    path += QString(" %1,%2").arg(at.x()).arg(at.y());
    MoveHeld(at);
  }
  Note(QString("drag %1 from %2,%3 via%4").arg(Describe(w)).arg(start.x()).arg(start.y()).arg(path));
  Release(at);
}

void Monkey::Wheel() {
  QWidget* w = PickControl();
  if (!w) return;
  const QPoint at = PointIn(w);
  QWidget* target = Form1->childAt(at);
  if (!target) target = Form1;
  const int notches = m_rng.Chance(50) ? 1 : -m_rng.Between(1, 3) * (m_rng.Chance(50) ? 1 : -1);
  const int delta = notches * (m_rng.Chance(80) ? 120 : 40);
  const bool sideways = m_rng.Chance(10);
  Qt::KeyboardModifiers mods;
  if (m_rng.Chance(10)) mods = m_rng.Chance(50) ? Qt::ControlModifier : Qt::ShiftModifier;
  Note(QString("wheel %1 on %2").arg(delta).arg(Describe(target)));
  const QPoint local = target->mapFrom(Form1, at);
  QWheelEvent e(local, target->mapToGlobal(local), QPoint(), sideways ? QPoint(delta, 0) : QPoint(0, delta),
                Qt::NoButton, mods, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&e);
  Handling handling(this);
  QApplication::sendEvent(target, &e);
}

void Monkey::PressKey() {
  static const std::vector<Qt::Key> plain = {
      Qt::Key_Tab,  Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Home,
      Qt::Key_End,  Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Return,   Qt::Key_Enter,
      Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F4,   Qt::Key_Insert,   Qt::Key_Menu,
      Qt::Key_F10};
  static const std::vector<Qt::Key> chords = {Qt::Key_Tab, Qt::Key_A, Qt::Key_Z, Qt::Key_Left, Qt::Key_Right,
                                              Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace};
  const int kind = m_rng.Below(100);
  if (kind < 45) {
    const Qt::Key k = m_rng.Pick(plain);
    const bool shift = m_rng.Chance(15);
    Note(QString("key %1%2").arg(shift ? "Shift+" : "").arg(QKeySequence(k).toString()));
    Key(k, k == Qt::Key_Space ? " " : k == Qt::Key_Return || k == Qt::Key_Enter ? "\r" : "",
        shift ? Qt::ShiftModifier : Qt::NoModifier);
  } else if (kind < 60) {
    const Qt::Key k = m_rng.Pick(chords);
    const Qt::KeyboardModifiers mods = m_rng.Chance(30) ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    Note(QString("key %1").arg(QKeySequence(QKeyCombination(mods, k)).toString()));
    Key(k, {}, mods);
  } else if (kind < 85) {
    // Alt chords: mostly the menu bar's access keys, Cyrillic capitals.
    QString letter;
    if (m_rng.Chance(70)) {
      std::vector<QString> keys;
      for (int i = 0; i < Form1->ToolBar1->ButtonCount(); ++i) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(Form1->ToolBar1->Buttons(i)->Caption());
        if (!mnemonic.isEmpty()) keys.push_back(QString(QChar(mnemonic[0].key())));
      }
      if (!keys.empty()) letter = m_rng.Pick(keys);
    }
    if (letter.isEmpty()) letter = RandomText(m_rng, 1).toUpper();
    if (m_rng.Chance(10)) {
      Note("key Alt+Down");
      return Key(Qt::Key_Down, {}, Qt::AltModifier);
    }
    if (m_rng.Chance(10)) {
      Note("key Alt alone");
      return Key(Qt::Key_Alt, {}, Qt::AltModifier);
    }
    Note(QString("key Alt+%1").arg(letter));
    Key(KeyOf(letter[0]), letter, Qt::AltModifier);
  } else {
    const QString c = RandomText(m_rng, 1);
    Note(QString("key %1").arg(c));
    Type(c);
  }
}

void Monkey::TypeBurst() {
  std::vector<QWidget*> fields;
  for (QWidget* w : Controls())
    if (IsText(w) || qobject_cast<QComboBox*>(w)) fields.push_back(w);
  if (!fields.empty() && m_rng.Chance(70)) {
    QWidget* w = m_rng.Chance(40) ? Form1->Edit1 : m_rng.Pick(fields);
    if (!w->visibleRegion().isEmpty()) Click(PointIn(w));
  }
  const int length = m_rng.Chance(4) ? m_rng.Between(60, 200) : m_rng.Between(1, 30);
  const QString text = RandomText(m_rng, length);
  QWidget* focus = QApplication::focusWidget();
  Note(QString("type %1 characters into %2: %3").arg(length).arg(Describe(focus), text.left(40)));
  Type(text);
  if (m_rng.Chance(30)) Key(m_rng.Chance(50) ? Qt::Key_Return : Qt::Key_Tab);
}

void Monkey::UseClipboard() {
  const int kind = m_rng.Below(100);
  QString text;
  if (kind < 47) text = RandomText(m_rng, m_rng.Between(1, 40));
  else if (kind < 50) text = RandomText(m_rng, m_rng.Between(1000, 20000));
  else if (kind < 60) text = "ToolButton6||Style\r\nline|two";
  else if (kind < 65) text = "";
  if (kind < 65) QApplication::clipboard()->setText(text);
  if (m_rng.Chance(30)) Key(Qt::Key_A, {}, Qt::ControlModifier);
  const int key = m_rng.Below(100);
  if (key < 55) {
    Note(QString("paste %1 characters").arg(QApplication::clipboard()->text().size()));
    Key(Qt::Key_V, {}, Qt::ControlModifier);
  } else if (key < 65) {
    Note("paste with Shift+Insert");
    Key(Qt::Key_Insert, {}, Qt::ShiftModifier);
  } else if (key < 85) {
    Note("copy");
    Key(Qt::Key_C, {}, Qt::ControlModifier);
  } else {
    Note("cut");
    Key(Qt::Key_X, {}, Qt::ControlModifier);
  }
}

void Monkey::Resize() {
  const int kind = m_rng.Below(100);
  QSize size;
  if (kind < 15) size = QSize(m_rng.Between(1, 30), m_rng.Between(1, 30));
  else if (kind < 25) size = QSize(m_rng.Between(1000, 1600), m_rng.Between(700, 1200));
  else if (kind < 35) size = QSize(632, 424);
  else size = QSize(m_rng.Between(60, 1000), m_rng.Between(40, 800));
  Note(QString("resize to %1x%2").arg(size.width()).arg(size.height()));
  Handling handling(this);
  Form1->resize(size);
}

void Monkey::Hover() {
  const int moves = m_rng.Between(1, 4);
  for (int i = 0; i < moves && Form1->isVisible(); ++i) {
    QWidget* w = m_rng.Chance(70) ? PickControl() : nullptr;
    const QPoint at = w ? PointIn(w) : PointOnWindow();
    Note(QString("point at %1,%2").arg(at.x()).arg(at.y()));
    Handling handling(this);
    QTest::mouseMove(Win(), at);
  }
  // The idle-time hint feed runs only when the loop waits.
  if (m_rng.Chance(20)) ui::Idle(1);
}

// Another page, the ways a person picks one: its tab, the switcher, Ctrl+Tab.
void Monkey::SwitchPage() {
  QTabBar* tabs = Form1->PageControl1->tabBar();
  const int kind = m_rng.Below(100);
  if (kind < 60 && !tabs->visibleRegion().isEmpty()) {
    const int page = m_rng.Below(tabs->count());
    const QRect r = tabs->tabRect(page) & tabs->visibleRegion().boundingRect();
    if (r.isEmpty()) return;
    Note(QString("click tab %1").arg(page));
    Click(InWindow(tabs, QPoint(r.x() + m_rng.Below(r.width()), r.y() + m_rng.Below(r.height()))));
  } else if (kind < 80 && !Form1->TrackBar2->visibleRegion().isEmpty()) {
    Note("click the page switcher");
    Click(PointIn(Form1->TrackBar2));
  } else {
    const bool back = m_rng.Chance(40);
    Note(QString("key Ctrl+%1Tab").arg(back ? "Shift+" : ""));
    Key(back ? Qt::Key_Backtab : Qt::Key_Tab, {}, back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
  }
}

void Monkey::LongProcess() {
  // A person makes room for the page first.
  if (Form1->width() < 632 || Form1->height() < 424) {
    Note("resize to reach the long process");
    Handling handling(this);
    Form1->resize(Form1->size().expandedTo(QSize(632, 424)));
  }
  QTabBar* tabs = Form1->PageControl1->tabBar();
  const QPoint tab = tabs->tabRect(4).center();
  if (tabs->visibleRegion().contains(tab)) Click(InWindow(tabs, tab));
  QWidget* button = Form1->ButtonLongProcess;
  if (!button->isVisible() || button->visibleRegion().isEmpty()) return Note("the long process is out of reach");
  Note("run the long process");
  m_allowLong = true;
  Click(PointIn(button));
  m_allowLong = false;
}

void Monkey::Act() {
  struct Choice {
    int weight;
    void (Monkey::*act)();
    const char* kind;
  };
  static const std::vector<Choice> choices = {
      {1200, &Monkey::ClickControl, "click"},      {240, &Monkey::ClickAnywhere, "click window"},
      {320, &Monkey::DragBand, "drag band"},       {160, &Monkey::DragControl, "drag"},
      {240, &Monkey::Wheel, "wheel"},              {800, &Monkey::PressKey, "key"},
      {240, &Monkey::TypeBurst, "type burst"},     {160, &Monkey::UseClipboard, "clipboard"},
      {160, &Monkey::Resize, "resize"},            {160, &Monkey::Hover, "hover"},
      {200, &Monkey::SwitchPage, "page switch"},   {1, &Monkey::LongProcess, "long process"}};
  static const int total = [] {
    int sum = 0;
    for (const Choice& c : choices) sum += c.weight;
    return sum;
  }();
  int pick = m_rng.Below(total);
  // The close box, now and then.
  if (m_rng.Below(2000) == 0) {
    m_kind = "close box";
    Note("close box");
    Handling handling(this);
    Form1->close();
    return;
  }
  for (const Choice& c : choices) {
    if (pick < c.weight) {
      m_kind = c.kind;
      return (this->*c.act)();
    }
    pick -= c.weight;
  }
}

std::vector<int> SeedsFromEnv() {
  std::vector<int> seeds;
  for (const QString& s : qEnvironmentVariable("MONKEY_SEEDS").split(' ', Qt::SkipEmptyParts)) seeds.push_back(s.toInt());
  return seeds;
}

int EnvInt(const char* Name, int Default) {
  bool ok = false;
  const int v = qEnvironmentVariableIntValue(Name, &ok);
  return ok && v > 0 ? v : Default;
}

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT
  long long m_events = 0;
  double m_seconds = 0;
  int m_seeds = 0;
  StepTimes m_times;

  static QString TimesTitle(const QString& Runs) {
    return kSanitized ? Runs + " (sanitizer build: no release times)" : Runs;
  }

 private slots:
  void initTestCase() { ui::CloseForm(); }
  void cleanupTestCase() {
    if (m_seeds <= 1) return;
    std::printf("all %d seeds: %lld events in %.1f s, %.0f events/s\n", m_seeds, m_events, m_seconds,
                m_events / std::max(0.001, m_seconds));
    std::printf("%s", qPrintable(m_times.Table(TimesTitle(QString("all %1 seeds").arg(m_seeds)), kFrameMs, kReplay)));
  }

  void seeds_data() {
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("events");
    const std::vector<int> fromEnv = SeedsFromEnv();
    const int events = EnvInt("MONKEY_EVENTS", kSuiteEvents);
    if (!fromEnv.empty()) {
      for (int seed : fromEnv) QTest::addRow("seed %d", seed) << seed << events;
      return;
    }
    for (int seed : {2, 3}) QTest::addRow("seed %d", seed) << seed << events;
    // Seeds that found a fault, kept with what they found (a seed's path changes when
    // the monkey's choices do, so these guard the area rather than replay the step).
    QTest::newRow("seed 1: a menu band squeezed to its chevron, turned upright and back, showed part of a button")
        << 1 << events;
    QTest::newRow("seed 4: a wrapping tool bar narrowed by the window outgrew its band") << 4 << events;
    QTest::newRow("seed 5: band texts shown in the least window pushed a band out of the bar") << 5 << events;
  }
  void seeds() {
    QFETCH(int, seed);
    QFETCH(int, events);
    Monkey monkey(uint64_t(seed), EnvInt("MONKEY_BATCH", 1), qEnvironmentVariableIntValue("MONKEY_TRACE"));
    QElapsedTimer clock;
    clock.start();
    const QString fault = monkey.Run(events);
    const double seconds = std::max(0.001, clock.elapsed() / 1000.0);
    const int done = monkey.Steps();
    std::printf("seed %d: %d events in %.1f s, %.0f events/s, %d windows, %d long processes, digest %016llx\n", seed,
                done, seconds, done / seconds, monkey.Windows(), monkey.LongRuns(),
                static_cast<unsigned long long>(monkey.Digest()));
    std::fflush(stdout);
    std::printf("%s", qPrintable(monkey.Times().Table(TimesTitle(QString("seed %1").arg(seed)), kFrameMs, kReplay)));
    std::fflush(stdout);
    m_events += done;
    m_seconds += seconds;
    ++m_seeds;
    m_times.Add(monkey.Times());
    if (const QString file = qEnvironmentVariable("MONKEY_TIMES"); !file.isEmpty() && !m_times.Save(file))
      QFAIL(qPrintable("cannot write " + file));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  // Every kind of step repaints exactly what it changed, in every style: after each one
  // the window shows what painting it afresh shows. MONKEY_SEEDS and MONKEY_EVENTS
  // replay a failure here as they do for the seeds above.
  void freshPaintInEveryStyle_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("events");
    std::vector<int> seeds = SeedsFromEnv();
    if (seeds.empty()) seeds = {21};
    const int events = EnvInt("MONKEY_EVENTS", kPaintEvents);
    for (const char* style : kStyles)
      for (int seed : seeds) QTest::addRow("%s seed %d", style, seed) << style << seed << events;
  }
  void freshPaintInEveryStyle() {
    QFETCH(QString, style);
    QFETCH(int, seed);
    QFETCH(int, events);
    QVERIFY2(UseStyle(style), "the style is installed by scripts/install-deps");
    // A caret that blinks between the two pictures would differ.
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    auto restore = qScopeGuard([flash] {
      QGuiApplication::styleHints()->setCursorFlashTime(flash);
      UseStyle("Fusion");
    });
    Monkey monkey(uint64_t(seed), EnvInt("MONKEY_BATCH", 1), qEnvironmentVariableIntValue("MONKEY_TRACE"));
    monkey.CheckPaint(true);
    QElapsedTimer clock;
    clock.start();
    QString fault = monkey.Run(events);
    std::printf("%s, seed %d: %d events with the fresh-paint check in %.1f s\n", qPrintable(style), seed,
                monkey.Steps(), clock.elapsed() / 1000.0);
    std::fflush(stdout);
    if (!fault.isEmpty())
      fault += QString("\n  this check replays in build/ with: MONKEY_SEEDS=%1 MONKEY_EVENTS=%2 tests/app_monkey "
                       "\"freshPaintInEveryStyle:%3 seed %1\" (and the suite's QT_QPA_PLATFORM=offscreen)")
                   .arg(seed).arg(monkey.Steps() + 1).arg(style);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  // A seed is worth keeping only if it replays: the same seed twice, the same window.
  void sameSeedRepeatsItself() {
    if (!SeedsFromEnv().empty()) QSKIP("replaying given seeds");
    const int events = kSanitized ? 100 : 400;
    Monkey first(11, 1, 0), second(11, 1, 0);
    QCOMPARE(first.Run(events), QString());
    QCOMPARE(second.Run(events), QString());
    QCOMPARE(second.Digest(), first.Digest());
  }
};

BARDEMO_TEST_MAIN(MonkeyTest)
#include "monkey.moc"
