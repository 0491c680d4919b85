#include "toolkit/classes.h"

#include "toolkit/align.h"
#include "toolkit/application.h"
#include "toolkit/hints.h"

#include <exception>

QWidget* TControl::Widget() const {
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
  if (Application) Application->InvalidateHint();
  String description = GetLongHint(Value);
  Widget()->setAccessibleDescription(description.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void TControl::Assign(const TProps& Props) {
  QWidget* w = Widget();
  if (Props.Width >= 0 && Props.Height >= 0)
    w->setGeometry(Props.Left, Props.Top, Props.Width, Props.Height);
  else
    w->move(Props.Left, Props.Top);
  if (!Props.Caption.isNull()) SetCaption(Props.Caption);
  if (!Props.Text.isNull()) SetText(Props.Text);
  SetTabOrder(Props.TabOrder);
  SetHint(Props.Hint);
  if (Props.Align != alNone) SetAlign(Props.Align);
}

void Fire(const TNotifyEvent& Event, TObject* Sender) {
  if (!Event) return;
  try {
    Event(Sender);
  } catch (const std::exception& e) {
    Application->HandleException(e);
  }
}

TControl* ControlOf(QWidget* Widget) {
  for (QWidget* w = Widget; w; w = w->parentWidget()) {
    if (auto* c = dynamic_cast<TControl*>(w)) return c;
    if (w->isWindow()) break;
  }
  return nullptr;
}
