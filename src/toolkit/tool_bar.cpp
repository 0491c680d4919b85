#include "toolkit/tool_bar.h"

#include "toolkit/accessibility.h"
#include "toolkit/desktop_metrics.h"
#include "toolkit/graphics.h"
#include "toolkit/look.h"
#include "toolkit/menus.h"

#include <QPainter>
#include <QStyle>
#include <QFrame>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

// Room around a picture and a caption inside a button, as desktop tool bars give it.
constexpr int kPadX = 7;
constexpr int kPadY = 6;
constexpr int kTextPadX = 14;
constexpr int kIconTextGap = 4;
constexpr int kEdge = 2;
constexpr QSize kDefaultImage{16, 16};

// The chevron is its own sign of a menu: it draws no menu arrow beside it. The keyboard
// mode highlights it as it does a button.
class ChevronButton : public QToolButton {
 public:
  using QToolButton::QToolButton;
  bool highlighted = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    opt.features &= ~QStyleOptionToolButton::HasMenu;
    if (highlighted) opt.state |= QStyle::State_MouseOver;
    p.drawComplexControl(QStyle::CC_ToolButton, opt);
  }
};

}  // namespace

TToolBar::TToolBar(QWidget* Parent) : QWidget(Parent) {
  MakeMenuTracking();
  setAutoFillBackground(!m_transparent);
  SetEdgeBorders(m_edgeBorders);
}

// The loop ends because a button's destruction takes it off m_buttons through RemoveButton;
// m_dying meanwhile keeps Relayout from working on a half-destroyed bar.
TToolBar::~TToolBar() {
  // The buttons leave while the bar can still take them off its list; QWidget would
  // destroy them only after the bar's own members.
  m_dying = true;
  while (!m_buttons.empty()) delete m_buttons.back();
}

TToolButton* TToolBar::Buttons(int Index) const {
  return m_buttons[size_t(CheckIndex(QT_TRANSLATE_NOOP("EIndexError", "Button index"), Index, ButtonCount()))];
}

void TToolBar::AddButton(TToolButton* Button, ButtonKey) {
  m_buttons.push_back(Button);
  Relayout();
}

void TToolBar::RemoveButton(TToolButton* Button, ButtonKey) {
  m_buttons.erase(std::remove(m_buttons.begin(), m_buttons.end(), Button), m_buttons.end());
  m_overflow.erase(std::remove(m_overflow.begin(), m_overflow.end(), Button), m_overflow.end());
  ForgetTracked(Button);
  Relayout();
}

void TToolBar::RepaintButtons() {
  for (TToolButton* b : m_buttons) b->update();
}

void TToolBar::SetAutoSize(bool Value) {
  m_autoSize = Value;
  Relayout();
}

void TToolBar::SetBorderWidth(int Value) {
  m_borderWidth = std::clamp(Value, 0, 1000);
  Relayout();
}

void TToolBar::SetButtonWidth(int Value) {
  m_buttonWidth = std::clamp(Value, 0, 10000);
  Relayout();
}

void TToolBar::SetButtonHeight(int Value) {
  m_buttonHeight = std::clamp(Value, 0, 10000);
  Relayout();
}

void TToolBar::SetEdgeBorders(TEdgeBorders Value) {
  m_edgeBorders = Value & (ebLeft | ebTop | ebRight | ebBottom);
  // Without a far edge nothing the bar paints depends on its size: a resize (a cool
  // band dragged wider) then repaints only the strip it uncovers, not every button.
  setAttribute(Qt::WA_StaticContents, !(m_edgeBorders & (ebRight | ebBottom)));
  Relayout();
  update();
}

void TToolBar::SetFlat(bool Value) {
  m_flat = Value;
  RepaintButtons();
}

void TToolBar::SetList(bool Value) {
  m_list = Value;
  Relayout();
  RepaintButtons();
}

void TToolBar::SetShowCaptions(bool Value) {
  m_showCaptions = Value;
  Relayout();
  RepaintButtons();
}

void TToolBar::SetTransparent(bool Value) {
  m_transparent = Value;
  setAutoFillBackground(!Value);
  update();
}

void TToolBar::SetWrapable(bool Value) {
  m_wrapable = Value;
  Relayout();
}

TImageList* TToolBar::Images() const { return m_images; }
TImageList* TToolBar::HotImages() const { return m_hotImages; }

void TToolBar::SetImages(TImageList* Value) {
  m_images = Value;
  Relayout();
  RepaintButtons();
}

void TToolBar::SetHotImages(TImageList* Value) {
  m_hotImages = Value;
  RepaintButtons();
}

void TToolBar::SetVertical(bool Value) {
  if (m_vertical == Value) return;
  m_vertical = Value;
  Relayout();
  RepaintButtons();
}

// With the defaults, no border width and a top edge only, this gives left 0, top 0 + 2 + 1 = 3,
// right 0 and bottom 1.
QMargins TToolBar::Frame() const {
  const int b = m_borderWidth;
  // One pixel of air above and below the buttons, as the stored bar heights have it.
  return QMargins(b + (m_edgeBorders & ebLeft ? kEdge : 0), b + (m_edgeBorders & ebTop ? kEdge : 0) + 1,
                  b + (m_edgeBorders & ebRight ? kEdge : 0), b + (m_edgeBorders & ebBottom ? kEdge : 0) + 1);
}

QSize TToolBar::ImageSize() const {
  return m_images ? QSize(m_images->Width(), m_images->Height()) : kDefaultImage;
}

// The smallest size that shows the button's content. A picture of 16 by 16 alone needs 23 by 22.
// With a caption 40 wide in a font 15 high, the caption alone takes 54 by 20, beside the picture
// 74 by 22, and below it 54 by 39.
QSize TToolBar::LeastSize(const TToolButton* Button) const {
  // Captions alone need no room for a picture.
  const QSize image = !m_images && m_showCaptions ? QSize(0, 0) : ImageSize();
  if (!m_showCaptions) return image + QSize(kPadX, kPadY);
  const QFontMetrics fm = fontMetrics();
  const String caption = Button->Caption();
  // The key is the caption with its accelerator mark, the value the width without it. A font or
  // style change must clear the cache, as event() does.
  auto known = m_captionWidths.constFind(caption);
  if (known == m_captionWidths.cend())
    known = m_captionWidths.insert(caption, fm.horizontalAdvance(StripAccelerator(caption)));
  const int tw = *known;
  const int th = fm.height();
  if (image.width() == 0) return QSize(tw + kTextPadX, th + kPadY - 1);
  if (m_list) return QSize(image.width() + kIconTextGap + tw + kTextPadX, std::max(image.height(), th) + kPadY);
  return QSize(std::max(image.width() + kPadX, tw + kTextPadX), image.height() + th + kPadY + 2);
}

bool TToolBar::Wanted(const TToolButton* Button) const { return !Button->isHidden() || InChevron(Button); }

// Ordinary buttons share one cell, so the neediest sets it: from 23 by 22, needs of 30 by 22 and
// 40 by 25 make it 40 by 25. Auto-sized buttons with captions keep their own width and add only to
// the height.
QSize TToolBar::Cell() const {
  QSize cell(m_buttonWidth, m_buttonHeight);
  for (const TToolButton* b : m_buttons) {
    if (!Wanted(b) || b->IsGap()) continue;
    const QSize least = LeastSize(b);
    if (!(b->AutoSize() && m_showCaptions)) cell.setWidth(std::max(cell.width(), least.width()));
    cell.setHeight(std::max(cell.height(), least.height()));
  }
  return cell;
}

// A gap in a column gets width 0 here, and Arrange stretches it over the column. The arrow part of
// a drop-down button is added to its width, not taken from it.
QSize TToolBar::ButtonSize(const TToolButton* Button, QSize Cell) const {
  if (Button->IsGap()) return m_vertical ? QSize(0, Button->GapWidth()) : QSize(Button->GapWidth(), Cell.height());
  int w = Button->AutoSize() && m_showCaptions ? LeastSize(Button).width() : Cell.width();
  if (Button->Style() == tbsDropDown) w += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this);
  return QSize(w, Cell.height());
}

QSize TToolBar::Arrange(int Length, std::vector<QRect>* Rects, int* Rows, size_t* Fitting) const {
  const QMargins f = Frame();
  const size_t n = m_buttons.size();
  size_t fitting = n;
  const QSize cell = Cell();
  std::vector<QRect> rects(n);
  // Along the row (down the column while vertical): where the buttons may stand, and
  // where they must end when the chevron stands after them.
  const int start = m_vertical ? f.top() : f.left();
  const int end = Length - (m_vertical ? f.bottom() : f.right());
  const int limit = end - ChevronExtent();
  int inner = cell.width();
  if (m_vertical)
    for (const TToolButton* b : m_buttons)
      if (Wanted(b)) inner = std::max(inner, ButtonSize(b, cell).width());
  auto sizeOf = [&](const TToolButton* b) {
    QSize s = ButtonSize(b, cell);
    if (m_vertical && b->IsGap()) s.setWidth(inner);
    return s;
  };
  auto along = [this](QSize s) { return m_vertical ? s.height() : s.width(); };
  int rows = 1;
  QSize need;
  if (!m_wrapable || m_vertical) {
    // One line. Too short for all its buttons, it keeps those that fit whole before the
    // chevron at its end; the rest go to the chevron's menu.
    int pos = start;
    for (size_t i = 0; i < n; ++i) {
      const TToolButton* b = m_buttons[i];
      if (!Wanted(b)) continue;
      const QSize s = sizeOf(b);
      if (fitting == n && pos + along(s) > limit) {
        int all = pos;
        for (size_t j = i; j < n; ++j)
          if (Wanted(m_buttons[j])) all += along(sizeOf(m_buttons[j]));
        if (all > end) fitting = i;
      }
      if (i >= fitting) continue;
      rects[i] = m_vertical ? QRect(QPoint(f.left(), pos), s) : QRect(QPoint(pos, f.top()), s);
      pos += along(s);
    }
    if (m_vertical)
      need = QSize(f.left() + inner + f.right(), std::max(pos, f.top() + cell.height()) + f.bottom());
    else
      need = QSize(pos + f.right(), f.top() + cell.height() + f.bottom());
    rows = m_vertical ? 0 : 1;
  } else {
    // Rows. A button wider than a whole row fits none: it and those after it go to the
    // chevron, which ends the last row.
    int x = start, y = f.top(), widest = start;
    size_t rowStart = 0;
    for (size_t i = 0; i < n; ++i) {
      const TToolButton* b = m_buttons[i];
      if (!Wanted(b)) continue;
      const QSize s = sizeOf(b);
      if (start + s.width() > end) {
        fitting = i;
        break;
      }
      if (x > start && x + s.width() > end) {
        x = start;
        y += cell.height();
        ++rows;
        rowStart = i;
      }
      rects[i] = QRect(QPoint(x, y), s);
      x += s.width();
      widest = std::max(widest, x);
    }
    if (fitting < n) {
      // The last row gives up buttons from its end until the chevron has room.
      for (size_t i = fitting; i-- > rowStart;) {
        if (rects[i].isNull()) continue;
        if (rects[i].right() < limit) break;
        rects[i] = QRect();
        fitting = i;
      }
    }
    need = QSize(widest + f.right(), y + cell.height() + f.bottom());
  }
  if (Rects) *Rects = std::move(rects);
  if (Rows) *Rows = rows;
  if (Fitting) *Fitting = fitting;
  return need;
}

void TToolBar::Relayout() {
  if (m_dying) return;
  // Each button added and each setting would lay the bar out again; once will do.
  if (PutOffWhileBuilding(this, m_layoutPending, [this] { Relayout(); })) return;
  if (m_arranging) {
    // A resize while the buttons were being placed (the bar's own new height made its
    // band give it another width): lay them out again for the size it has now.
    m_arrangeAgain = true;
    return;
  }
  m_arranging = true;
  for (int pass = 0; pass < 4; ++pass) {
    m_arrangeAgain = false;
    const int length = m_vertical ? height() : width();
    std::vector<QRect> rects;
    size_t fitting = m_buttons.size();
    const QSize need = Arrange(length, &rects, &m_rows, &fitting);
    for (size_t i = 0; i < m_buttons.size(); ++i)
      if (!rects[i].isNull() && m_buttons[i]->geometry() != rects[i]) m_buttons[i]->setGeometry(rects[i]);
    SetOverflow(fitting, rects);
    if (m_autoSize) {
      if (m_vertical && width() != need.width())
        resize(need.width(), height());
      else if (!m_vertical && height() != need.height())
        resize(width(), need.height());
    }
    if (!m_arrangeAgain && length == (m_vertical ? height() : width())) break;
  }
  m_arranging = false;
  updateGeometry();
}

int TToolBar::LeastLength() const {
  const QMargins f = Frame();
  return ChevronExtent() + (m_vertical ? f.top() + f.bottom() : f.left() + f.right());
}

int TToolBar::ChevronExtent() const { return style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, this); }

void TToolBar::SetOverflow(size_t Fitting, const std::vector<QRect>& Rects) {
  std::vector<TToolButton*> overflow;
  for (size_t i = Fitting; i < m_buttons.size(); ++i)
    if (Wanted(m_buttons[i])) overflow.push_back(m_buttons[i]);
  // Buttons that fit again come back; those that no longer fit leave the row whole.
  for (TToolButton* b : m_overflow)
    if (std::find(overflow.begin(), overflow.end(), b) == overflow.end()) b->show();
  for (TToolButton* b : overflow) b->hide();
  m_overflow = std::move(overflow);
  if (m_overflow.empty()) {
    if (m_chevron) m_chevron->hide();
    return;
  }
  if (!m_chevron) {
    m_chevron = new ChevronButton(this);
    m_chevron->setObjectName(QStringLiteral("Chevron"));
    // The program's name for it, or else the toolkit's own in the user's language, as a
    // screen reader reads it.
    const String& name = DesktopMetrics().ChevronName;
    m_chevron->setAccessibleName(name.isEmpty() ? tr("More buttons") : name);
    m_chevron->setAutoRaise(true);
    m_chevron->setFocusPolicy(Qt::NoFocus);
    m_chevron->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new TPopupMenu(m_chevron);
    connect(menu, &QMenu::aboutToShow, this, [this] { FillChevronMenu(); });
    m_chevron->setMenu(menu);
  }
  m_chevron->setIcon(style()->standardIcon(
      m_vertical ? QStyle::SP_ToolBarVerticalExtensionButton : QStyle::SP_ToolBarHorizontalExtensionButton, nullptr,
      this));
  const QMargins f = Frame();
  const int extent = ChevronExtent();
  const QSize cell = Cell();
  QRect at;
  if (m_vertical) {
    // At the foot of the column, as wide as the column.
    int inner = cell.width();
    for (const QRect& r : Rects) inner = std::max(inner, r.width());
    at = QRect(f.left(), height() - f.bottom() - extent, inner, extent);
  } else {
    // At the end of the last row that holds buttons.
    int top = f.top();
    for (const QRect& r : Rects)
      if (!r.isNull()) top = std::max(top, r.top());
    at = QRect(width() - f.right() - extent, top, extent, cell.height());
  }
  m_chevron->setGeometry(at);
  m_chevron->show();
  m_chevron->raise();
}

TPopupMenu* TToolBar::ChevronMenu() const { return m_chevron ? static_cast<TPopupMenu*>(m_chevron->menu()) : nullptr; }

bool TToolBar::InChevron(const TToolButton* Button) const {
  return std::find(m_overflow.begin(), m_overflow.end(), Button) != m_overflow.end();
}

bool TToolBar::ChevronHighlighted() const { return m_chevron && static_cast<ChevronButton*>(m_chevron)->highlighted; }

void TToolBar::SetChevronHighlighted(bool Value) {
  if (!m_chevron || ChevronHighlighted() == Value) return;
  static_cast<ChevronButton*>(m_chevron)->highlighted = Value;
  m_chevron->update();
  Accessibility::NotifyHighlight(m_chevron, Value);
}

void TToolBar::DropChevronMenu(bool ByKeyboard) {
  QWidget* chevron = Chevron();
  if (!chevron) return;
  if (ByKeyboard) QTimer::singleShot(0, ChevronMenu(), [menu = ChevronMenu()] { HighlightFirstItem(menu); });
  // As a click on it does: the menu runs its loop and returns when it closes.
  m_chevron->showMenu();
}

QWidget* TToolBar::Chevron() const { return m_chevron && !m_chevron->isHidden() ? m_chevron : nullptr; }

bool TToolBar::IsChevron(const QWidget* Widget) const { return Widget && Widget == m_chevron; }

void TToolBar::FillChevronMenu() {
  TPopupMenu* menu = ChevronMenu();
  menu->clear();
  for (TToolButton* b : m_overflow) {
    auto* item = new TMenuItem(menu);
    if (b->IsGap()) {
      item->SetCaption(QStringLiteral("-"));
      continue;
    }
    item->SetCaption(b->Caption());
    item->SetHint(b->Hint());
    item->setEnabled(b->isEnabled());
    if (m_images && b->ImageIndex() >= 0 && b->ImageIndex() < m_images->Count())
      item->setIcon(look::CrispIcon(m_images->Picture(b->ImageIndex()), menu->devicePixelRatioF()));
    // A button that drops a menu opens it from its entry; the others act as a click.
    if (b->DropdownMenu() && (b->IsMenuButton() || b->Style() == tbsDropDown)) {
      item->setMenu(static_cast<QMenu*>(b->DropdownMenu()));
      continue;
    }
    if (b->Style() == tbsCheck) {
      item->setCheckable(true);
      item->setChecked(b->Down());
    }
    QPointer<TToolButton> button(b);
    item->OnClick = [button](TObject*) {
      if (button) button->click();
    };
  }
}

QSize TToolBar::sizeHint() const {
  // An unlimited width gives the length of a single row. A bar that wraps then takes its height at
  // the present width: three buttons of 25 by 22 at width 60 give a hint 75 wide and 48 high, two
  // rows plus 4 for the default frame.
  QSize s = Arrange(QWIDGETSIZE_MAX, nullptr);
  if (!m_vertical && m_wrapable && width() > 0) s.setHeight(Arrange(width(), nullptr).height());
  return s;
}

int TToolBar::heightForWidth(int Width) const { return Arrange(Width, nullptr).height(); }

bool TToolBar::event(QEvent* E) {
  switch (E->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
      m_captionWidths.clear();
      Relayout();
      break;
    default:
      break;
  }
  return QWidget::event(E);
}

void TToolBar::paintEvent(QPaintEvent*) {
  if (!m_edgeBorders) return;
  QPainter p(this);
  const QRect r = rect();
  // Etched lines, two pixels wide, along the chosen sides.
  if (m_edgeBorders & ebTop) look::DrawBevel(p, this, QRect(r.left(), r.top(), r.width(), 2), QFrame::HLine, true);
  if (m_edgeBorders & ebBottom)
    look::DrawBevel(p, this, QRect(r.left(), r.bottom() - 1, r.width(), 2), QFrame::HLine, true);
  if (m_edgeBorders & ebLeft) look::DrawBevel(p, this, QRect(r.left(), r.top(), 2, r.height()), QFrame::VLine, true);
  if (m_edgeBorders & ebRight)
    look::DrawBevel(p, this, QRect(r.right() - 1, r.top(), 2, r.height()), QFrame::VLine, true);
}

void TToolBar::resizeEvent(QResizeEvent*) { Relayout(); }
