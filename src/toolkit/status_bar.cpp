#include "toolkit/status_bar.h"

#include "toolkit/forms.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QSizeGrip>
#include <qdrawutil.h>

#include <algorithm>

namespace {

constexpr int kTextMargin = 2;

// Drawing a long text costs its whole length; no more than fits is ever visible.
String visiblePart(const String& text, int width) { return text.left(std::max(0, width) + 8); }

void drawBevel(QPainter& p, const QRect& r, const QPalette& pal, TStatusPanelBevel bevel) {
  if (bevel == pbNone) return;
  qDrawShadePanel(&p, r, pal, bevel == pbLowered, 1);
}

// A screen reader sees each panel as its own text child of the bar.
class PanelAccessible : public QAccessibleInterface {
 public:
  PanelAccessible(TStatusBar* bar, int index) : m_bar(bar), m_index(index) {}
  bool isValid() const override { return m_bar && m_index < m_bar->Panels().Count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_bar); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value)) return {};
    return m_bar->SimplePanel() ? m_bar->SimpleText() : m_bar->Panels()[m_index]->Text();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = m_bar->SimplePanel() ? m_bar->rect() : m_bar->PanelRect(m_index);
    return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = m_bar && m_bar->SimplePanel() && m_index > 0;
    return s;
  }

 private:
  QPointer<TStatusBar> m_bar;
  int m_index;
};

class StatusBarAccessible : public QAccessibleWidget {
 public:
  explicit StatusBarAccessible(TStatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
  ~StatusBarAccessible() override {
    for (QAccessible::Id id : m_ids) QAccessible::deleteAccessibleInterface(id);
  }
  TStatusBar* bar() const { return static_cast<TStatusBar*>(widget()); }
  int childCount() const override { return bar()->SimplePanel() ? 1 : bar()->Panels().Count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    while (int(m_ids.size()) <= index)
      m_ids.push_back(QAccessible::registerAccessibleInterface(new PanelAccessible(bar(), int(m_ids.size()))));
    return QAccessible::accessibleInterface(m_ids[size_t(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (size_t i = 0; i < m_ids.size(); ++i)
      if (QAccessible::accessibleInterface(m_ids[i]) == child) return int(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = QAccessibleWidget::text(t);
      return name.isEmpty() ? widget()->objectName() : name;
    }
    return QAccessibleWidget::text(t);
  }

 private:
  mutable std::vector<QAccessible::Id> m_ids;
};

QAccessibleInterface* statusBarFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TStatusBar"))
    if (auto* bar = qobject_cast<TStatusBar*>(object)) return new StatusBarAccessible(bar);
  return nullptr;
}

void notifyAccessible(TStatusBar* bar, int index) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
  if (!iface) return;
  if (QAccessibleInterface* child = index >= 0 ? iface->child(index) : nullptr) {
    QAccessibleEvent ev(child, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
  } else {
    QAccessibleEvent ev(iface, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&ev);
  }
}

}  // namespace

void TStatusPanel::SetText(const String& Value) {
  if (m_text == Value) return;
  m_text = Value;
  m_bar->PanelChanged(this);
}

void TStatusPanel::SetWidth(int Value) {
  m_width = std::max(0, Value);
  m_bar->PanelChanged(this);
}

void TStatusPanel::SetBevel(TStatusPanelBevel Value) {
  m_bevel = Value;
  m_bar->PanelChanged(this);
}

TStatusPanel* TStatusPanels::Add() {
  m_items.push_back(std::make_unique<TStatusPanel>(m_bar));
  m_bar->update();
  return m_items.back().get();
}

TStatusBar::TStatusBar(QWidget* Parent) : QWidget(Parent) {
  static const bool factoryInstalled = (QAccessible::installFactory(statusBarFactory), true);
  (void)factoryInstalled;
  resize(width(), 19);
  m_grip = new QSizeGrip(this);
  UpdateFontAndColors();
  SetAlign(alBottom);
  Application->AddHintDisplay(this);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::SetSimplePanel(bool Value) {
  if (m_simplePanel == Value) return;
  m_simplePanel = Value;
  update();
  notifyAccessible(this, -1);
}

void TStatusBar::SetSimpleText(const String& Value) {
  if (m_simpleText == Value) return;
  m_simpleText = Value;
  if (m_simplePanel) {
    update();
    notifyAccessible(this, 0);
  }
}

void TStatusBar::SetSizeGrip(bool Value) {
  m_sizeGrip = Value;
  UpdateGrip();
  update();
}

void TStatusBar::SetUseSystemFont(bool Value) {
  m_useSystemFont = Value;
  UpdateFontAndColors();
}

void TStatusBar::SetFont(const TFont& Font) {
  m_font = Font;
  m_hasOwnFont = true;
  m_useSystemFont = false;
  UpdateFontAndColors();
}

void TStatusBar::UpdateFontAndColors() {
  if (m_useSystemFont || !m_hasOwnFont) {
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    setPalette(QPalette());
  } else {
    setPalette(QPalette());
    ApplyFont(this, m_font);
  }
  update();
}

void TStatusBar::DisplayHint(const String& Hint) {
  if (m_simplePanel)
    SetSimpleText(Hint);
  else if (m_panels.Count() > 0)
    m_panels[0]->SetText(Hint);
}

QRect TStatusBar::PanelRect(int Index) const {
  int x = 0;
  for (int i = 0; i < Index; ++i) x += m_panels[i]->Width();
  const bool last = Index == m_panels.Count() - 1;
  const int w = last ? std::max(0, width() - x) : m_panels[Index]->Width();
  return QRect(x, 0, w, height()).adjusted(0, 2, -2, 0);
}

void TStatusBar::PanelChanged(const TStatusPanel* Panel) {
  for (int i = 0; i < m_panels.Count(); ++i) {
    if (m_panels[i] != Panel) continue;
    if (!m_simplePanel) {
      update(PanelRect(i));
      notifyAccessible(this, i);
    }
    return;
  }
}

void TStatusBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  auto drawPanel = [&](const QRect& r, TStatusPanelBevel bevel, const String& text) {
    drawBevel(p, r, palette(), bevel);
    const QRect inner = r.adjusted(kTextMargin, 1, -kTextMargin, -1);
    p.save();
    p.setClipRect(inner);
    p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, visiblePart(text, inner.width()));
    p.restore();
  };
  if (m_simplePanel) {
    drawPanel(rect().adjusted(0, 2, -2, 0), pbLowered, m_simpleText);
    return;
  }
  for (int i = 0; i < m_panels.Count(); ++i) drawPanel(PanelRect(i), m_panels[i]->Bevel(), m_panels[i]->Text());
}

void TStatusBar::resizeEvent(QResizeEvent*) { UpdateGrip(); }

bool TStatusBar::event(QEvent* Event) {
  if (Event->type() == QEvent::ParentChange || Event->type() == QEvent::Show) UpdateGrip();
  return QWidget::event(Event);
}

void TStatusBar::UpdateGrip() {
  const QSize s = m_grip->sizeHint();
  m_grip->setGeometry(width() - s.width(), height() - s.height(), s.width(), s.height());
  m_grip->setVisible(m_sizeGrip && !window()->isMaximized());
  m_grip->raise();
}
