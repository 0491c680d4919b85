#include "toolkit/status_bar.h"

#include "toolkit/accessibility.h"
#include "toolkit/fonts.h"
#include "toolkit/forms.h"
#include "toolkit/look.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QFrame>

#include <algorithm>
#include <utility>

namespace {

constexpr int kTextMargin = 2;

// Drawing a long text costs its whole length; no more than fits is ever visible. A hint's
// line breaks show as spaces on the one line of a panel.
String visiblePart(const String& text, int width) {
  // The limit counts characters, not pixels: a field 100 pixels wide keeps at most 108, and
  // paintEvent's clip cuts what still sticks out.
  String part = text.left(std::max(0, width) + 8);
  for (QChar& c : part)
    if (c == u'\r' || c == u'\n') c = u' ';
  return part;
}

void drawBevel(QPainter& p, const QWidget* bar, const QRect& r, TStatusPanelBevel bevel) {
  if (bevel == pbNone || r.width() < 2 || r.height() < 2) return;
  look::DrawBevel(p, bar, r, QFrame::Panel, bevel == pbLowered);
}

}  // namespace

void TStatusPanel::SetText(const String& Value) {
  if (m_text == Value) return;
  const String old = std::exchange(m_text, Value);
  m_bar->PanelChanged(this, &old);
}

void TStatusPanel::SetWidth(int Value) {
  // A negative width becomes 0, so the running sum in PanelRect never steps back to the left.
  m_width = std::max(0, Value);
  m_bar->PanelChanged(this);
}

void TStatusPanel::SetBevel(TStatusPanelBevel Value) {
  m_bevel = Value;
  m_bar->PanelChanged(this);
}

TStatusPanel* TStatusPanels::Add() {
  m_items.push_back(std::make_unique<TStatusPanel>(m_bar));
  // The whole bar is repainted because the former last panel falls back from the stretched width
  // to its own. The returned pointer stays owned by the list and survives its growth.
  m_bar->update();
  return m_items.back().get();
}

TStatusBar::TStatusBar(QWidget* Parent) : QWidget(Parent) {
  setAutoFillBackground(true);
  resize(width(), 19);
  m_grip = new QSizeGrip(this);
  UpdateFontAndColors();
  SetAlign(alBottom);
  AddHintDisplay(this);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::SetSimplePanel(bool Value) {
  if (m_simplePanel == Value) return;
  m_simplePanel = Value;
  update();
  Accessibility::NotifyPartChanged(this, -1, QAccessible::ObjectReorder);
}

void TStatusBar::SetSimpleText(const String& Value) {
  if (m_simpleText == Value) return;
  m_simpleText = Value;
  if (m_simplePanel) {
    update();
    Accessibility::NotifyPartChanged(this, 0, QAccessible::NameChanged);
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
  // The own font would have no effect while this flag is set. It is kept when the system font is
  // chosen later, and returns when that is switched off.
  m_useSystemFont = false;
  UpdateFontAndColors();
}

void TStatusBar::UpdateFontAndColors() {
  for (int i = 0; i < m_panels.Count(); ++i) m_panels[i]->m_shownWidth = -1;
  if (m_useSystemFont || !m_hasOwnFont) {
    setFont(SystemFont());
    setPalette(QPalette());
  } else {
    // The own font colour is kept in every theme; on a dark one the bar takes a light
    // ground, so that the text stays readable.
    QPalette ground = QApplication::palette(this);
    const QColor window = ground.color(QPalette::Window);
    if (qGray(window.rgb()) < 128) {
      ground.setColor(QPalette::Window, QColor(224, 224, 220));
      ground.setColor(QPalette::Light, Qt::white);
      ground.setColor(QPalette::Dark, QColor(128, 128, 124));
    }
    setPalette(ground);
    ApplyFont(this, m_font);
  }
  update();
}

// The hint overwrites the text it lands on, which is not kept; without panels or simple mode it is
// dropped.
void TStatusBar::DisplayHint(const String& Hint) {
  if (m_simplePanel)
    SetSimpleText(Hint);
  else if (m_panels.Count() > 0)
    m_panels[0]->SetText(Hint);
}

// Index must name an existing panel. With widths 50, 80 and 50 in a bar of 300 by 19, panel 1 is
// at x 50, 78 wide and 17 high; the last starts at 130 and is 168 wide, its own width ignored.
QRect TStatusBar::PanelRect(int Index) const {
  int x = 0;
  for (int i = 0; i < Index; ++i) x += m_panels[i]->Width();
  const bool last = Index == m_panels.Count() - 1;
  const int w = last ? std::max(0, width() - x) : m_panels[Index]->Width();
  // Two pixels of air above each panel and between panels; a panel squeezed out at the
  // right end is empty, never negative.
  return QRect(x, 2, std::max(0, w - 2), std::max(0, height() - 2));
}

void TStatusBar::PanelChanged(const TStatusPanel* Panel, const String* OldText) {
  for (int i = 0; i < m_panels.Count(); ++i) {
    if (m_panels[i] != Panel) continue;
    // A new width or bevel shows the text anew, as far as it fits now; a bar not shown
    // measures nothing.
    const bool measure = OldText && isVisible() && !m_simplePanel;
    if (!measure) m_panels[i]->m_shownWidth = -1;
    if (!m_simplePanel) {
      update(measure ? ChangedText(PanelRect(i), m_panels[i], *OldText) : PanelRect(i));
      Accessibility::NotifyPartChanged(this, i, QAccessible::NameChanged);
    }
    return;
  }
}

QRect TStatusBar::ChangedText(const QRect& Panel, TStatusPanel* Changed, const String& Old) const {
  // Only the text is drawn again, as far as the longer of the old and the new one
  // reaches: the panel's bevel and the rest of the bar, the size grip over the last
  // panel among them, are left as they are. Each text is measured once, when it comes.
  const QRect inner = Panel.adjusted(kTextMargin, 1, -kTextMargin, -1);
  const QFontMetrics metrics = fontMetrics();
  const int before =
      Changed->m_shownWidth >= 0 ? Changed->m_shownWidth : metrics.horizontalAdvance(visiblePart(Old, inner.width()));
  Changed->m_shownWidth = metrics.horizontalAdvance(visiblePart(Changed->Text(), inner.width()));
  // A glyph may reach a pixel or two past its advance.
  constexpr int kOverhang = 2;
  return QRect(inner.topLeft(), QSize(std::max(before, Changed->m_shownWidth) + kOverhang, inner.height())) & inner;
}

void TStatusBar::paintEvent(QPaintEvent* Event) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics = fontMetrics();
  // The clock repaints one panel a second; the others are left as they are.
  auto drawPanel = [&](const QRect& r, TStatusPanelBevel bevel, const String& text) {
    if (!Event->rect().intersects(r)) return;
    drawBevel(p, this, r, bevel);
    const QRect inner = r.adjusted(kTextMargin, 1, -kTextMargin, -1);
    // Centres the line vertically: with an inner top of 3 and height of 15, a font 13 high with
    // ascent 10 gets its baseline at 3 + 1 + 10 = 14.
    const int baseline = inner.top() + (inner.height() - metrics.height()) / 2 + metrics.ascent();
    p.setClipRect(inner);
    p.drawText(QPoint(inner.left(), baseline), visiblePart(text, inner.width()));
    // Without this the next panel's bevel would be clipped to this panel's text area.
    p.setClipping(false);
  };
  if (m_simplePanel) {
    drawPanel(rect().adjusted(0, 2, -2, 0), pbLowered, m_simpleText);
    return;
  }
  for (int i = 0; i < m_panels.Count(); ++i) drawPanel(PanelRect(i), m_panels[i]->Bevel(), m_panels[i]->Text());
}

void TStatusBar::resizeEvent(QResizeEvent*) {
  // The last panel shows as much more or less of its text as it grew or shrank.
  for (int i = 0; i < m_panels.Count(); ++i) m_panels[i]->m_shownWidth = -1;
  UpdateGrip();
}

bool TStatusBar::event(QEvent* Event) {
  if (Event->type() == QEvent::ParentChange || Event->type() == QEvent::Show) UpdateGrip();
  // Only the application's change is answered: setPalette in UpdateFontAndColors sends the bar a
  // PaletteChange, and reacting to that would re-enter the method.
  if (Event->type() == QEvent::ApplicationPaletteChange) UpdateFontAndColors();
  return QWidget::event(Event);
}

void TStatusBar::UpdateGrip() {
  const QSize s = m_grip->sizeHint();
  m_grip->setGeometry(width() - s.width(), height() - s.height(), s.width(), s.height());
  // A maximized window cannot be dragged larger, so the grip hides; the state is read afresh on
  // each resize, show and change of parent.
  m_grip->setVisible(m_sizeGrip && !window()->isMaximized());
  m_grip->raise();
}
