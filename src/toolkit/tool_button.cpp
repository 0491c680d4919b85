/*
 * Draws one button of a tool bar and turns presses, access keys and state changes into clicks,
 * toggles or a dropped menu. The button joins its bar on construction and leaves it on
 * destruction; the bar supplies pictures and orientation, and a new caption, style or gap width
 * asks it for a new layout. A press goes either to QAbstractButton, whose clicked signal ends in
 * Clicked and OnClick, or to the bar's menu tracking, which answers through SetMenuOpen. Changes
 * of the down, menu and highlight states are also passed on to accessibility.
 */
#include "toolkit/tool_button.h"

#include "toolkit/accessibility.h"
#include "toolkit/events.h"
#include "toolkit/graphics.h"
#include "toolkit/look.h"
#include "toolkit/menus.h"
#include "toolkit/tool_bar.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStyleOptionViewItem>
#include <QTimer>

#include <algorithm>

namespace {

// A marked button lies on a light wash of the selection colour.
void paintMark(QWidget* button, QPainter& p) {
  QStyleOptionViewItem mark;
  mark.initFrom(button);
  mark.rect = button->rect();
  // State_Active keeps the wash in its active look when the window is not the active one.
  mark.state |= QStyle::State_Selected | QStyle::State_Active;
  mark.showDecorationSelected = true;
  QColor light = button->palette().color(QPalette::Highlight);
  // An alpha of 110 out of 255 lays the highlight on at about 43 per cent.
  light.setAlpha(110);
  mark.palette.setColor(QPalette::Highlight, light);
  button->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &mark, &p, button);
}

}  // namespace

String StripAccelerator(const String& Caption) {
  String out;
  out.reserve(Caption.size());
  for (qsizetype i = 0; i < Caption.size(); ++i) {
    // An "&" is dropped and the character after it copied unseen, so "Save && E&xit" gives "Save &
    // Exit". An "&" at the very end has nothing after it and just vanishes.
    if (Caption[i] == u'&') {
      if (i + 1 < Caption.size()) out += Caption[++i];
      continue;
    }
    out += Caption[i];
  }
  return out;
}

TToolButton::TToolButton(QWidget* Parent) : QAbstractButton(Parent) {
  // A click on the bar leaves the keyboard focus where the user was working.
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, [this] { Clicked(); });
  // With any other parent, or none, the cast gives null and the button belongs to no bar; code
  // that uses m_bar has to allow for that.
  m_bar = qobject_cast<TToolBar*>(Parent);
  if (m_bar) m_bar->AddButton(this, {});
}

TToolButton::~TToolButton() {
  if (m_bar) m_bar->RemoveButton(this, {});
}

// Searches the bar on each call, so the answer follows buttons being added or removed; -1 without
// a bar.
int TToolButton::Index() const {
  for (int i = 0; m_bar && i < m_bar->ButtonCount(); ++i)
    if (m_bar->Buttons(i) == this) return i;
  return -1;
}

void TToolButton::Relayout() {
  if (m_bar) m_bar->Relayout();
}

void TToolButton::SetCaption(const String& Value) {
  setText(Value);
  Relayout();
  update();
}

void TToolButton::SetStyle(TToolButtonStyle Value) {
  if (m_style == Value) return;
  m_style = Value;
  // Only a check button keeps a down state; a push button left down could never be released.
  if (m_style != tbsCheck) m_down = false;
  m_arrowDown = false;
  Relayout();
  update();
  NotifyState();
}

void TToolButton::SetMarked(bool Value) {
  if (m_marked == Value) return;
  m_marked = Value;
  update();
}

void TToolButton::SetDown(bool Value) {
  if (m_down == Value) return;
  m_down = Value;
  // m_down is set before the neighbours are released. They get SetDown(false), which never comes
  // back here, so the recursion ends after one step. OnClick is not raised.
  if (m_down) ReleaseGroup();
  update();
  NotifyState();
}

void TToolButton::SetImageIndex(int Value) {
  if (m_imageIndex == Value) return;
  m_imageIndex = Value;
  update();
}

void TToolButton::SetAutoSize(bool Value) {
  m_autoSize = Value;
  Relayout();
}

TPopupMenu* TToolButton::DropdownMenu() const { return m_menu; }

void TToolButton::SetDropdownMenu(TPopupMenu* Value) {
  m_menu = Value;
  NotifyState();
}

// The style is asked for the arrow's place, with the same features paintEvent draws with, so
// presses are tested against what is seen. Empty for every other button style.
QRect TToolButton::ArrowRect() const {
  if (m_style != tbsDropDown) return {};
  QStyleOptionToolButton opt;
  opt.initFrom(this);
  opt.rect = rect();
  opt.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
  opt.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
  return style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButtonMenu, this);
}

void TToolButton::Assign(const TProps& Props) {
  TControl::Assign(Props);
  // A negative Width leaves the gap width as it was.
  if (Props.Width >= 0) m_gapWidth = Props.Width;
  // The bar, not the stored place, decides where the button stands.
  Relayout();
}

void TToolButton::DropMenu() {
  if (m_bar && m_menu) m_bar->TrackMenu(this, true);
}

bool TToolButton::event(QEvent* E) {
  switch (E->type()) {
    case QEvent::Shortcut: {
      auto* se = static_cast<QShortcutEvent*>(E);
      // A menu button must go through DropMenu: click() would only raise OnClick and leave the
      // menu shut. A gap lets the key pass on.
      if (se->key() != shortcut() || IsGap()) break;
      if (IsMenuButton())
        DropMenu();
      else
        click();
      return true;
    }
    // These arrive when the button itself is shown or hidden, even while the bar is not on screen,
    // so the layout is right once it appears.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      Relayout();
      break;
    default:
      break;
  }
  return QAbstractButton::event(E);
}

QIcon TToolButton::CurrentIcon() const {
  if (!m_bar) return {};
  // Highlighted from the keyboard, the button is drawn as under the pointer, picture and all.
  const TImageList* list = (m_hot || m_highlighted) && m_bar->HotImages() ? m_bar->HotImages() : m_bar->Images();
  // An index outside the list, such as the initial -1, gives an empty icon, not an error.
  if (!list || m_imageIndex < 0 || m_imageIndex >= list->Count()) return {};
  return look::CrispIcon(list->Picture(m_imageIndex), devicePixelRatioF());
}

void TToolButton::paintEvent(QPaintEvent*) {
  if (!m_bar || m_style == tbsSeparator) return;
  QPainter p(this);
  if (m_style == tbsDivider) {
    QStyleOption opt;
    opt.initFrom(this);
    if (!m_bar->Vertical()) opt.state |= QStyle::State_Horizontal;
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &opt, &p, this);
    return;
  }
  if (m_marked) paintMark(this, p);

  QStyleOptionToolButton opt;
  opt.initFrom(this);
  // initFrom sets the hover flag from Qt's own idea of the pointer; it is cleared so that only
  // m_hot and m_highlighted decide.
  opt.state &= ~QStyle::State_MouseOver;
  if (m_hot || m_highlighted) opt.state |= QStyle::State_MouseOver;
  if (m_bar->Flat()) opt.state |= QStyle::State_AutoRaise;
  // An open menu presses in just the arrow of a drop-down button, but the whole of a plain one.
  const bool mainDown = isDown() || (m_menuOpen && m_style != tbsDropDown);
  const bool arrowDown = m_arrowDown || (m_menuOpen && m_style == tbsDropDown);
  opt.subControls = QStyle::SC_ToolButton;
  opt.activeSubControls = QStyle::SC_None;
  if (m_style == tbsDropDown) {
    opt.subControls |= QStyle::SC_ToolButtonMenu;
    opt.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
  }
  if (mainDown || arrowDown) {
    opt.state |= QStyle::State_Sunken;
    opt.activeSubControls = mainDown ? QStyle::SC_ToolButton : QStyle::SC_ToolButtonMenu;
  }
  if (m_down) opt.state |= QStyle::State_On;
  if (!m_down && !mainDown && !arrowDown) opt.state |= QStyle::State_Raised;

  opt.icon = CurrentIcon();
  opt.iconSize = m_bar->ImageSize();
  opt.font = font();
  if (m_bar->ShowCaptions()) {
    opt.text = text();
    // Without an image list the caption stands alone, whatever List says.
    opt.toolButtonStyle = !m_bar->Images() ? Qt::ToolButtonTextOnly
                          : m_bar->List()  ? Qt::ToolButtonTextBesideIcon
                                           : Qt::ToolButtonTextUnderIcon;
  } else {
    opt.toolButtonStyle = Qt::ToolButtonIconOnly;
  }
  opt.rect = rect();
  style()->drawComplexControl(QStyle::CC_ToolButton, &opt, &p, this);
}

bool TToolButton::hitButton(const QPoint& Pos) const {
  if (IsGap()) return false;
  QRect r = rect();
  // QRect's right edge is inclusive: with the arrow starting at x = 60, column 59 is the last that
  // clicks.
  if (m_style == tbsDropDown) r.setRight(ArrowRect().left() - 1);
  return r.contains(Pos);
}

void TToolButton::mousePressEvent(QMouseEvent* E) {
  if (E->button() != Qt::LeftButton || IsGap() || !m_bar) {
    E->ignore();
    return;
  }
  const bool onArrow = m_style == tbsDropDown && ArrowRect().contains(E->position().toPoint());
  if ((onArrow && m_menu) || IsMenuButton()) {
    // Does not return until the menu tracking ends. The button may have been deleted meanwhile, so
    // no member is touched after this call.
    m_bar->TrackMenu(this, false);
  } else if (onArrow) {
    // An arrow with no menu behind it only shows that it was pressed.
    m_arrowDown = true;
    update();
  } else {
    QAbstractButton::mousePressEvent(E);
  }
}

void TToolButton::mouseReleaseEvent(QMouseEvent* E) {
  // The press on an empty arrow never reached QAbstractButton, so its release is kept from it too.
  if (m_arrowDown) {
    m_arrowDown = false;
    update();
    return;
  }
  QAbstractButton::mouseReleaseEvent(E);
}

void TToolButton::enterEvent(QEnterEvent* E) {
  SetHot(true);
  QAbstractButton::enterEvent(E);
}

void TToolButton::leaveEvent(QEvent* E) {
  SetHot(false);
  QAbstractButton::leaveEvent(E);
}

void TToolButton::SetHot(bool Value) {
  m_hot = Value;
  update();
}

void TToolButton::ReleaseGroup() {
  if (m_style != tbsCheck || !m_grouped) return;
  const int at = Index();
  // Also rules out a null m_bar, which the lambda below uses unchecked.
  if (at < 0) return;
  // The group is the run of adjacent grouped check buttons around this one.
  auto member = [this](int i) {
    if (i < 0 || i >= m_bar->ButtonCount()) return false;
    const TToolButton* b = m_bar->Buttons(i);
    return b->Style() == tbsCheck && b->Grouped();
  };
  // With grouped check buttons at 2 to 4 and a separator at 5, putting 3 down releases 2 and 4 and
  // stops at 5.
  for (int i = at - 1; member(i); --i) m_bar->Buttons(i)->SetDown(false);
  for (int i = at + 1; member(i); ++i) m_bar->Buttons(i)->SetDown(false);
}

void TToolButton::Clicked() {
  if (m_style == tbsCheck) {
    if (!m_grouped)
      SetDown(!m_down);
    else if (!m_down)
      SetDown(true);
    else if (m_allowAllUp)
      SetDown(false);
    else
      // The down button of a group stays down; any other left down goes up.
      ReleaseGroup();
  }
  // Raised last, so a handler reads the new Down. It also comes when a group's down button was
  // clicked and stayed down.
  Fire(OnClick, this);
}

void TToolButton::SetMenuOpen(bool Value, MenuKey) {
  if (m_menuOpen == Value) return;
  m_menuOpen = Value;
  // The pointer may have left while the menu held it.
  if (!Value) m_hot = isVisible() && rect().contains(mapFromGlobal(QCursor::pos()));
  update();
  NotifyState();
}

void TToolButton::SetHighlighted(bool Value, MenuKey) {
  if (m_highlighted == Value) return;
  m_highlighted = Value;
  update();
  NotifyState();
  // The button never takes the real focus, so a screen reader has to be told of the highlight
  // separately.
  if (Value) Accessibility::NotifyFocus(this);
}

void TToolButton::NotifyState() {
  // The same four flags go out whichever state changed; they name the states to read again, not
  // their present values.
  QAccessible::State changed;
  changed.pressed = changed.checked = changed.expanded = changed.focused = true;
  Accessibility::NotifyState(this, changed);
}
