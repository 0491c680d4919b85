/*
 * Gives controls their geometry, alignment and hints on top of the Qt widget that each one also
 * is, and holds back work while a form is being built. Property setters go through Widget() to Qt,
 * and alignment changes pass on to AlignManager. Hint and control lookups climb the parent chain
 * and end at the window. Building is counted in buildDepth; work queued in putOff runs when the
 * outermost EndFormBuild brings the count back to zero, so each BeginFormBuild needs its
 * EndFormBuild.
 */
#include "toolkit/classes.h"

#include "toolkit/align.h"
#include "toolkit/hints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <string>
#include <utility>
#include <vector>

QWidget* TControl::Widget() const {
  // A cross cast: TControl does not derive from QWidget, the complete object does. It gives null
  // for an object that is no widget, and the callers here use the result unchecked.
  return dynamic_cast<QWidget*>(const_cast<TControl*>(this));
}

int TControl::Left() const { return Widget()->x(); }
int TControl::Top() const { return Widget()->y(); }
int TControl::Width() const { return Widget()->width(); }
int TControl::Height() const { return Widget()->height(); }

void TControl::SetBounds(int Left, int Top, int Width, int Height) {
  Widget()->setGeometry(Left, Top, std::max(0, Width), std::max(0, Height));
}
void TControl::SetLeft(int Value) { SetBounds(Value, Top(), Width(), Height()); }
void TControl::SetTop(int Value) { SetBounds(Left(), Value, Width(), Height()); }
void TControl::SetWidth(int Value) { SetBounds(Left(), Top(), Value, Height()); }
void TControl::SetHeight(int Value) { SetBounds(Left(), Top(), Width(), Value); }

// Tells the control's own state: it stays true while only a parent is hidden, where isVisible()
// would be false.
bool TControl::Visible() const { return !Widget()->isHidden(); }
void TControl::SetVisible(bool Value) { Widget()->setVisible(Value); }

void TControl::SetAlign(TAlign Value) {
  if (m_align == Value) return;
  m_align = Value;
  AlignManager::Watch(Widget());
  AlignManager::Realign(Widget()->parentWidget());
}

void TControl::SetHint(const String& Value) {
  m_hint = Value;
  // The application watches for this event: the hint shown may be this one.
  QEvent changed(QEvent::ToolTipChange);
  QCoreApplication::sendEvent(Widget(), &changed);
  String description = GetLongHint(Value);
  Widget()->setAccessibleDescription(description.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void TControl::Assign(const TProps& Props) {
  QWidget* w = Widget();
  // One negative measure is enough to keep the present size: 80 by -1 only moves the control.
  if (Props.Width >= 0 && Props.Height >= 0)
    w->setGeometry(Props.Left, Props.Top, Props.Width, Props.Height);
  else
    w->move(Props.Left, Props.Top);
  // A null string leaves the caption alone, while an empty one that is not null clears it.
  if (!Props.Caption.isNull()) SetCaption(Props.Caption);
  if (!Props.Text.isNull()) SetText(Props.Text);
  SetTabOrder(Props.TabOrder);
  SetHint(Props.Hint);
  // Comes last because a newly aligned control is stacked by its position, which must be set by
  // then.
  if (Props.Align != alNone) SetAlign(Props.Align);
}

namespace {
// In the user's language, as the error reaches the user's message box.
std::string IndexMessage(const char* What, int Index, int Count) {
  const QString what = QCoreApplication::translate("EIndexError", What);
  // Index 5 with Count 3 reports the range 0..2; a Count of 0 has no highest index to name.
  if (Count > 0)
    //: %1 names the index ("Band index"), %2 is its value, %3 the highest it may be.
    return QCoreApplication::translate("EIndexError", "%1 %2 is out of range 0..%3")
        .arg(what)
        .arg(Index)
        .arg(Count - 1)
        .toStdString();
  //: %1 names the index ("Band index"), %2 is its value; there are no items at all.
  return QCoreApplication::translate("EIndexError", "%1 %2 is out of range: there are none")
      .arg(what)
      .arg(Index)
      .toStdString();
}
}  // namespace

EIndexError::EIndexError(const char* What, int Index, int Count)
    : std::out_of_range(IndexMessage(What, Index, Count)) {}

int CheckIndex(const char* What, int Index, int Count) {
  if (Index < 0 || Index >= Count) throw EIndexError(What, Index, Count);
  return Index;
}

String ResolveHint(QWidget* Widget) {
  for (QWidget* w = Widget; w; w = w->parentWidget()) {
    if (auto* c = dynamic_cast<TControl*>(w); c && !c->Hint().isEmpty()) return c->Hint();
    if (w->isWindow()) break;
  }
  return {};
}

TControl* ControlOf(QWidget* Widget) {
  for (QWidget* w = Widget; w; w = w->parentWidget()) {
    if (auto* c = dynamic_cast<TControl*>(w)) return c;
    if (w->isWindow()) break;
  }
  return nullptr;
}

namespace {
int buildDepth = 0;
// The guarded pointer turns null when its owner dies, and the entry is then skipped.
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> putOff;
}  // namespace

bool FormBuilding() { return buildDepth > 0; }

QEvent::Type FitNowEvent() {
  static const auto type = QEvent::Type(QEvent::registerEventType());
  return type;
}

void FitNow(QWidget* Control) {
  QEvent fit(FitNowEvent());
  QCoreApplication::sendEvent(Control, &fit);
}

void AfterFormBuilt(QObject* Owner, std::function<void()> Work) { putOff.emplace_back(Owner, std::move(Work)); }

bool PutOffWhileBuilding(QObject* Owner, bool& Pending, std::function<void()> Work) {
  if (!FormBuilding()) {
    Pending = false;
    return false;
  }
  // Pending belongs to Owner, and the work does not run once Owner is gone.
  if (!std::exchange(Pending, true))
    AfterFormBuilt(Owner, [&Pending, Work = std::move(Work)] {
      if (Pending) Work();
    });
  return true;
}

void BeginFormBuild() { ++buildDepth; }

void EndFormBuild() {
  if (buildDepth == 0 || --buildDepth > 0) return;
  // What the work starts in turn runs at once: the form is whole now.
  while (!putOff.empty()) {
    // Taken out before running, since work may queue more and so reallocate the vector being
    // walked; the outer loop picks up such additions.
    auto work = std::exchange(putOff, {});
    for (auto& [owner, run] : work)
      if (owner) run();
  }
}
