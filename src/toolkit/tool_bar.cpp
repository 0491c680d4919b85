#include "toolkit/tool_bar.h"

#include "toolkit/application.h"
#include "toolkit/graphics.h"
#include "toolkit/menus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Room around a picture and a caption inside a button, as desktop tool bars give it.
constexpr int kPadX = 7;
constexpr int kPadY = 6;
constexpr int kTextPadX = 14;
constexpr int kIconTextGap = 4;
constexpr int kEdge = 2;
constexpr QSize kDefaultImage{16, 16};

QString actionShowMenu() { return QAccessibleActionInterface::showMenuAction(); }

class ToolBarAccessible : public QAccessibleWidget {
 public:
  explicit ToolBarAccessible(TToolBar* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}
  QString text(QAccessible::Text t) const override {
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && own.isEmpty()) return static_cast<TToolBar*>(widget())->Caption();
    return own;
  }
};

class ToolButtonAccessible : public QAccessibleWidget {
 public:
  explicit ToolButtonAccessible(TToolButton* button) : QAccessibleWidget(button, QAccessible::Button) {}
  TToolButton* button() const { return static_cast<TToolButton*>(widget()); }

  QAccessible::Role role() const override {
    const TToolButton* b = button();
    if (b->IsGap()) return QAccessible::Separator;
    if (b->Style() == tbsDropDown) return QAccessible::ButtonDropDown;
    if (b->IsMenuButton()) return QAccessible::ButtonMenu;
    // The screen reader's bridge knows no toggle-button role; a check box is how it says
    // "stays down until pressed again", with the pressed state as checked.
    if (b->Style() == tbsCheck) return QAccessible::CheckBox;
    return QAccessible::Button;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && button()->accessibleName().isEmpty())
      return button()->IsGap() ? QString() : StripAccelerator(button()->Caption());
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const TToolButton* b = button();
    if (b->Style() == tbsCheck) {
      s.checkable = true;
      s.checked = b->Down();
    }
    s.pressed = b->Down() || b->isDown() || b->MenuOpen();
    s.hasPopup = b->DropdownMenu() && (b->Style() == tbsDropDown || b->IsMenuButton());
    s.expanded = b->MenuOpen();
    s.hotTracked = b->Hot();
    return s;
  }
  QStringList actionNames() const override {
    const TToolButton* b = button();
    if (b->IsGap() || !b->isEnabled()) return {};
    if (b->IsMenuButton()) return {actionShowMenu()};
    QStringList names{b->Style() == tbsCheck ? toggleAction() : pressAction()};
    if (b->Style() == tbsDropDown && b->DropdownMenu()) names << actionShowMenu();
    return names;
  }
  void doAction(const QString& name) override {
    if (!actionNames().contains(name)) return;
    // A menu runs its own event loop; do not hold the screen reader's call meanwhile.
    QPointer<TToolButton> b = button();
    const bool menu = name == actionShowMenu();
    QTimer::singleShot(0, b, [b, menu] {
      if (!b) return;
      if (menu)
        b->DropMenu();
      else
        b->click();
    });
  }
};

QAccessibleInterface* toolBarFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TToolBar"))
    if (auto* bar = qobject_cast<TToolBar*>(object)) return new ToolBarAccessible(bar);
  if (className == QLatin1String("TToolButton"))
    if (auto* button = qobject_cast<TToolButton*>(object)) return new ToolButtonAccessible(button);
  return nullptr;
}

void installAccessible() {
  static const bool installed = (QAccessible::installFactory(toolBarFactory), true);
  Q_UNUSED(installed);
}

void firstItemActive(QMenu* menu) {
  for (QAction* a : menu->actions())
    if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
      menu->setActiveAction(a);
      // Highlighting from code raises no input event; the status bar must still follow.
      if (Application) Application->InvalidateHint();
      return;
    }
}

}  // namespace

String StripAccelerator(const String& Caption) {
  String out;
  out.reserve(Caption.size());
  for (qsizetype i = 0; i < Caption.size(); ++i) {
    if (Caption[i] == u'&') {
      if (i + 1 < Caption.size()) out += Caption[++i];
      continue;
    }
    out += Caption[i];
  }
  return out;
}

// ---- TToolButton

TToolButton::TToolButton(QWidget* Parent) : QAbstractButton(Parent) {
  installAccessible();
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, [this] { Clicked(); });
  m_bar = qobject_cast<TToolBar*>(Parent);
  if (m_bar) m_bar->AddButton(this);
}

TToolButton::~TToolButton() {
  if (m_bar) m_bar->RemoveButton(this);
}

int TToolButton::Index() const {
  if (!m_bar) return -1;
  const auto& list = m_bar->m_buttons;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : int(it - list.begin());
}

void TToolButton::SetCaption(const String& Value) {
  setText(Value);
  if (m_bar) m_bar->Relayout();
  update();
}

void TToolButton::SetStyle(TToolButtonStyle Value) {
  if (m_style == Value) return;
  m_style = Value;
  // Only a check button keeps a down state; a push button left down could never be released.
  if (m_style != tbsCheck) m_down = false;
  m_arrowDown = false;
  if (m_bar) m_bar->Relayout();
  update();
  NotifyState();
}

void TToolButton::SetGrouped(bool Value) { m_grouped = Value; }

void TToolButton::SetMarked(bool Value) {
  if (m_marked == Value) return;
  m_marked = Value;
  update();
}

void TToolButton::SetDown(bool Value) {
  if (m_down == Value) return;
  m_down = Value;
  if (m_down && m_bar) m_bar->ReleaseGroup(this);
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
  if (m_bar) m_bar->Relayout();
}

TPopupMenu* TToolButton::DropdownMenu() const { return m_menu; }

void TToolButton::SetDropdownMenu(TPopupMenu* Value) {
  m_menu = Value;
  NotifyState();
}

bool TToolButton::IsMenuButton() const { return m_style == tbsButton && m_menu; }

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
  if (Props.Width >= 0) m_gapWidth = Props.Width;
  // The bar, not the stored place, decides where the button stands.
  if (m_bar) m_bar->Relayout();
}

void TToolButton::DropMenu() {
  if (m_bar && m_menu) m_bar->TrackMenu(this, true);
}

bool TToolButton::event(QEvent* E) {
  switch (E->type()) {
    case QEvent::Shortcut: {
      auto* se = static_cast<QShortcutEvent*>(E);
      if (se->key() != shortcut() || IsGap()) return QAbstractButton::event(E);
      if (IsMenuButton())
        DropMenu();
      else
        click();
      return true;
    }
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      if (m_bar) m_bar->Relayout();
      break;
    default:
      break;
  }
  return QAbstractButton::event(E);
}

QIcon TToolButton::CurrentIcon() const {
  if (!m_bar) return {};
  const TImageList* list = m_hot && m_bar->HotImages() ? m_bar->HotImages() : m_bar->Images();
  if (!list || m_imageIndex < 0 || m_imageIndex >= list->Count()) return {};
  if (list != m_iconList || m_imageIndex != m_iconIndex || list->Count() != m_iconCount) {
    m_icon = QIcon(QPixmap::fromImage(list->Picture(m_imageIndex)));
    m_iconList = list;
    m_iconIndex = m_imageIndex;
    m_iconCount = list->Count();
  }
  return m_icon;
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

  if (m_marked) {
    QStyleOptionViewItem mark;
    mark.initFrom(this);
    mark.rect = rect();
    mark.state |= QStyle::State_Selected | QStyle::State_Active;
    mark.showDecorationSelected = true;
    QColor light = palette().color(QPalette::Highlight);
    light.setAlpha(110);
    mark.palette.setColor(QPalette::Highlight, light);
    style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &mark, &p, this);
  }

  QStyleOptionToolButton opt;
  opt.initFrom(this);
  opt.state &= ~QStyle::State_MouseOver;
  if (m_hot) opt.state |= QStyle::State_MouseOver;
  if (m_bar->Flat()) opt.state |= QStyle::State_AutoRaise;
  const bool mainDown = isDown() || (m_menuOpen && m_style != tbsDropDown);
  const bool arrowDown = m_arrowDown || (m_menuOpen && m_style == tbsDropDown);
  opt.subControls = QStyle::SC_ToolButton;
  opt.activeSubControls = QStyle::SC_None;
  if (m_style == tbsDropDown) {
    opt.subControls |= QStyle::SC_ToolButtonMenu;
    opt.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
  }
  if (mainDown) {
    opt.state |= QStyle::State_Sunken;
    opt.activeSubControls = QStyle::SC_ToolButton;
  } else if (arrowDown) {
    opt.state |= QStyle::State_Sunken;
    opt.activeSubControls = QStyle::SC_ToolButtonMenu;
  }
  if (m_down) opt.state |= QStyle::State_On;
  if (!m_down && !mainDown && !arrowDown) opt.state |= QStyle::State_Raised;

  const bool hasImages = m_bar->Images() != nullptr;
  opt.icon = CurrentIcon();
  opt.iconSize = hasImages ? QSize(m_bar->Images()->Width(), m_bar->Images()->Height()) : kDefaultImage;
  opt.font = font();
  if (m_bar->ShowCaptions()) {
    opt.text = text();
    opt.toolButtonStyle = !hasImages            ? Qt::ToolButtonTextOnly
                          : m_bar->List()       ? Qt::ToolButtonTextBesideIcon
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
  if (m_style == tbsDropDown) r.setRight(ArrowRect().left() - 1);
  return r.contains(Pos);
}

void TToolButton::mousePressEvent(QMouseEvent* E) {
  if (E->button() != Qt::LeftButton || IsGap() || !m_bar) {
    E->ignore();
    return;
  }
  if (m_style == tbsDropDown && ArrowRect().contains(E->position().toPoint())) {
    if (m_menu) {
      m_bar->TrackMenu(this, false);
    } else {
      m_arrowDown = true;
      update();
    }
    return;
  }
  if (IsMenuButton()) {
    m_bar->TrackMenu(this, false);
    return;
  }
  QAbstractButton::mousePressEvent(E);
}

void TToolButton::mouseReleaseEvent(QMouseEvent* E) {
  if (m_arrowDown) {
    m_arrowDown = false;
    update();
    return;
  }
  QAbstractButton::mouseReleaseEvent(E);
}

void TToolButton::enterEvent(QEnterEvent* E) {
  m_hot = true;
  update();
  QAbstractButton::enterEvent(E);
}

void TToolButton::leaveEvent(QEvent* E) {
  m_hot = false;
  update();
  QAbstractButton::leaveEvent(E);
}

void TToolButton::Clicked() {
  if (m_style == tbsCheck && m_bar) m_bar->GroupClicked(this);
  Fire(OnClick, this);
}

void TToolButton::SetMenuOpen(bool Value) {
  if (m_menuOpen == Value) return;
  m_menuOpen = Value;
  update();
  NotifyState();
}

void TToolButton::NotifyState() {
  if (!QAccessible::isActive()) return;
  QAccessible::State changed;
  changed.pressed = changed.checked = changed.expanded = true;
  QAccessibleStateChangeEvent ev(this, changed);
  QAccessible::updateAccessibility(&ev);
}

// ---- TToolBar

TToolBar::TToolBar(QWidget* Parent) : QWidget(Parent) {
  installAccessible();
  setAutoFillBackground(!m_transparent);
}

TToolBar::~TToolBar() {
  // The buttons are destroyed after this body, by QWidget; they must not reach back.
  for (TToolButton* b : m_buttons) b->m_bar = nullptr;
  m_buttons.clear();
}

void TToolBar::SetCaption(const String& Value) { m_caption = Value; }

TToolButton* TToolBar::Buttons(int Index) const {
  return Index >= 0 && Index < ButtonCount() ? m_buttons[size_t(Index)] : nullptr;
}

void TToolBar::AddButton(TToolButton* Button) {
  m_buttons.push_back(Button);
  Relayout();
}

void TToolBar::RemoveButton(TToolButton* Button) {
  m_buttons.erase(std::remove(m_buttons.begin(), m_buttons.end(), Button), m_buttons.end());
  if (m_tracking == Button) m_tracking = nullptr;
  if (m_next == Button) m_next = nullptr;
  Relayout();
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
  Relayout();
  update();
}

void TToolBar::SetFlat(bool Value) {
  m_flat = Value;
  for (TToolButton* b : m_buttons) b->update();
}

void TToolBar::SetList(bool Value) {
  m_list = Value;
  Relayout();
  for (TToolButton* b : m_buttons) b->update();
}

void TToolBar::SetShowCaptions(bool Value) {
  m_showCaptions = Value;
  Relayout();
  for (TToolButton* b : m_buttons) b->update();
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
  for (TToolButton* b : m_buttons) b->update();
}

void TToolBar::SetHotImages(TImageList* Value) {
  m_hotImages = Value;
  for (TToolButton* b : m_buttons) b->update();
}

void TToolBar::SetVertical(bool Value) {
  if (m_vertical == Value) return;
  m_vertical = Value;
  Relayout();
  for (TToolButton* b : m_buttons) b->update();
}

QMargins TToolBar::Frame() const {
  const int b = m_borderWidth;
  // One pixel of air above and below the buttons, as the stored bar heights have it.
  return QMargins(b + (m_edgeBorders & ebLeft ? kEdge : 0), b + (m_edgeBorders & ebTop ? kEdge : 0) + 1,
                  b + (m_edgeBorders & ebRight ? kEdge : 0), b + (m_edgeBorders & ebBottom ? kEdge : 0) + 1);
}

QSize TToolBar::LeastSize(const TToolButton* Button) const {
  const QSize image = m_images ? QSize(m_images->Width(), m_images->Height())
                      : m_showCaptions ? QSize(0, 0)
                                       : kDefaultImage;
  if (!m_showCaptions) return image + QSize(kPadX, kPadY);
  const QFontMetrics fm = fontMetrics();
  const int tw = fm.horizontalAdvance(StripAccelerator(Button->Caption()));
  const int th = fm.height();
  if (image.width() == 0) return QSize(tw + kTextPadX, th + kPadY - 1);
  if (m_list) return QSize(image.width() + kIconTextGap + tw + kTextPadX, std::max(image.height(), th) + kPadY);
  return QSize(std::max(image.width() + kPadX, tw + kTextPadX), image.height() + th + kPadY + 2);
}

QSize TToolBar::Cell() const {
  QSize cell(m_buttonWidth, m_buttonHeight);
  for (const TToolButton* b : m_buttons) {
    if (b->isHidden() || b->IsGap()) continue;
    const QSize least = LeastSize(b);
    if (!(b->AutoSize() && m_showCaptions)) cell.setWidth(std::max(cell.width(), least.width()));
    cell.setHeight(std::max(cell.height(), least.height()));
  }
  return cell;
}

QSize TToolBar::ButtonSize(const TToolButton* Button, QSize Cell) const {
  if (Button->IsGap()) return m_vertical ? QSize(0, Button->GapWidth()) : QSize(Button->GapWidth(), Cell.height());
  int w = Button->AutoSize() && m_showCaptions ? LeastSize(Button).width() : Cell.width();
  if (Button->Style() == tbsDropDown) w += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this);
  return QSize(w, Cell.height());
}

QSize TToolBar::Arrange(int Width, std::vector<QRect>* Rects, int* Rows) const {
  const QMargins f = Frame();
  const QSize cell = Cell();
  if (Rects) Rects->assign(m_buttons.size(), QRect());
  int rows = 1;
  QSize need;
  if (m_vertical) {
    int inner = cell.width();
    for (const TToolButton* b : m_buttons)
      if (!b->isHidden()) inner = std::max(inner, ButtonSize(b, cell).width());
    int y = f.top();
    for (size_t i = 0; i < m_buttons.size(); ++i) {
      const TToolButton* b = m_buttons[i];
      if (b->isHidden()) continue;
      QSize s = ButtonSize(b, cell);
      if (b->IsGap()) s.setWidth(inner);
      if (Rects) (*Rects)[i] = QRect(QPoint(f.left(), y), s);
      y += s.height();
    }
    need = QSize(f.left() + inner + f.right(), std::max(y, f.top() + cell.height()) + f.bottom());
    rows = 0;
  } else {
    const int right = Width - f.right();
    int x = f.left(), y = f.top(), widest = f.left();
    for (size_t i = 0; i < m_buttons.size(); ++i) {
      const TToolButton* b = m_buttons[i];
      if (b->isHidden()) continue;
      const QSize s = ButtonSize(b, cell);
      if (m_wrapable && x > f.left() && x + s.width() > right) {
        x = f.left();
        y += cell.height();
        ++rows;
      }
      if (Rects) (*Rects)[i] = QRect(QPoint(x, y), s);
      x += s.width();
      widest = std::max(widest, x);
    }
    need = QSize(widest + f.right(), y + cell.height() + f.bottom());
  }
  if (Rows) *Rows = rows;
  return need;
}

void TToolBar::Relayout() {
  if (m_arranging) return;
  m_arranging = true;
  std::vector<QRect> rects;
  const QSize need = Arrange(width(), &rects, &m_rows);
  for (size_t i = 0; i < m_buttons.size(); ++i)
    if (!rects[i].isNull() && m_buttons[i]->geometry() != rects[i]) m_buttons[i]->setGeometry(rects[i]);
  if (m_autoSize) {
    if (m_vertical && width() != need.width())
      resize(need.width(), height());
    else if (!m_vertical && height() != need.height())
      resize(width(), need.height());
  }
  m_arranging = false;
  updateGeometry();
}

QSize TToolBar::sizeHint() const {
  QSize s = Arrange(QWIDGETSIZE_MAX, nullptr);
  if (!m_vertical && m_wrapable && width() > 0) s.setHeight(Arrange(width(), nullptr).height());
  return s;
}

int TToolBar::heightForWidth(int Width) const { return Arrange(Width, nullptr).height(); }

bool TToolBar::event(QEvent* E) {
  switch (E->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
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
  if (m_edgeBorders & ebTop) qDrawShadeLine(&p, r.left(), r.top(), r.right(), r.top(), palette(), true, 1, 0);
  if (m_edgeBorders & ebBottom)
    qDrawShadeLine(&p, r.left(), r.bottom() - 1, r.right(), r.bottom() - 1, palette(), true, 1, 0);
  if (m_edgeBorders & ebLeft) qDrawShadeLine(&p, r.left(), r.top(), r.left(), r.bottom(), palette(), true, 1, 0);
  if (m_edgeBorders & ebRight)
    qDrawShadeLine(&p, r.right() - 1, r.top(), r.right() - 1, r.bottom(), palette(), true, 1, 0);
}

void TToolBar::resizeEvent(QResizeEvent*) { Relayout(); }

// The run of adjacent grouped check buttons that Button belongs to.
static std::pair<size_t, size_t> groupOf(const std::vector<TToolButton*>& list, size_t at) {
  auto member = [&](size_t i) { return list[i]->Style() == tbsCheck && list[i]->Grouped(); };
  size_t first = at, last = at;
  while (first > 0 && member(first - 1)) --first;
  while (last + 1 < list.size() && member(last + 1)) ++last;
  return {first, last};
}

void TToolBar::ReleaseGroup(TToolButton* Button) {
  if (Button->Style() != tbsCheck || !Button->Grouped()) return;
  const int at = Button->Index();
  if (at < 0) return;
  const auto [first, last] = groupOf(m_buttons, size_t(at));
  for (size_t i = first; i <= last; ++i)
    if (m_buttons[i] != Button) m_buttons[i]->SetDown(false);
}

void TToolBar::GroupClicked(TToolButton* Button) {
  if (!Button->Grouped()) {
    Button->SetDown(!Button->Down());
  } else if (!Button->Down()) {
    Button->SetDown(true);
  } else if (Button->AllowAllUp()) {
    Button->SetDown(false);
  } else {
    // The down button of a group stays down; any other left down goes up.
    ReleaseGroup(Button);
  }
}

TToolButton* TToolBar::MenuButtonAt(QPoint Global) const {
  const QPoint p = mapFromGlobal(Global);
  if (!rect().contains(p)) return nullptr;
  for (TToolButton* b : m_buttons)
    if (b->isVisible() && b->geometry().contains(p)) return b;
  return nullptr;
}

TToolButton* TToolBar::NeighbourMenuButton(TToolButton* From, int Step) const {
  std::vector<TToolButton*> menus;
  for (TToolButton* b : m_buttons)
    if (b->isVisible() && b->IsMenuButton()) menus.push_back(b);
  const auto it = std::find(menus.begin(), menus.end(), From);
  if (it == menus.end() || menus.size() < 2) return nullptr;
  const int n = int(menus.size());
  return menus[size_t(((it - menus.begin()) + Step + n) % n)];
}

void TToolBar::TrackMenu(TToolButton* Button, bool ByKeyboard) {
  if (m_tracking) return;
  QPointer<TToolBar> self(this);
  QPointer<TToolButton> button(Button);
  while (button && button->m_menu) {
    QPointer<TPopupMenu> menu = button->m_menu.data();
    m_tracking = button;
    m_next = nullptr;
    button->SetMenuOpen(true);
    // A screen reader names the menu after the button that dropped it.
    menu->setAccessibleName(StripAccelerator(button->Caption()));
    menu->installEventFilter(this);
    if (ByKeyboard) QTimer::singleShot(0, menu, [m = menu.data()] { firstItemActive(m); });
    // Below the button; beside it when the buttons stand top to bottom.
    menu->exec(button->mapToGlobal(m_vertical ? QPoint(button->width(), 0) : QPoint(0, button->height())));
    if (!self) return;
    m_tracking = nullptr;
    if (menu) {
      menu->removeEventFilter(this);
      menu->setAttribute(Qt::WA_NoMouseReplay, false);
    }
    if (button) {
      button->SetMenuOpen(false);
      button->m_hot = button->isVisible() && button->rect().contains(button->mapFromGlobal(QCursor::pos()));
      button->update();
    }
    button = m_next;
    ByKeyboard = m_nextByKeyboard;
    m_next = nullptr;
  }
}

bool TToolBar::eventFilter(QObject* Watched, QEvent* E) {
  if (!m_tracking || Watched != m_tracking->m_menu) return QWidget::eventFilter(Watched, E);
  auto* menu = static_cast<QMenu*>(Watched);
  auto moveTo = [&](TToolButton* to, bool byKeyboard) {
    m_next = to;
    m_nextByKeyboard = byKeyboard;
    menu->close();
    return true;
  };
  switch (E->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(E);
      if (!m_tracking->IsMenuButton()) break;
      int step = k->key() == Qt::Key_Left ? -1 : k->key() == Qt::Key_Right ? 1 : 0;
      if (step && k->modifiers() == Qt::NoModifier) {
        if (layoutDirection() == Qt::RightToLeft) step = -step;
        if (TToolButton* to = NeighbourMenuButton(m_tracking, step)) return moveTo(to, true);
        break;
      }
      // Alt with another button's access key goes straight to that button's menu.
      if ((k->modifiers() & Qt::AltModifier) && k->key() && k->key() < Qt::Key_Escape) {
        const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(k->key())));
        for (TToolButton* b : m_buttons)
          if (b->isVisible() && b->IsMenuButton() && b->shortcut() == pressed) {
            if (b == m_tracking) return true;
            return moveTo(b, true);
          }
      }
      break;
    }
    case QEvent::MouseMove: {
      if (!m_tracking->IsMenuButton()) break;
      auto* m = static_cast<QMouseEvent*>(E);
      TToolButton* to = MenuButtonAt(m->globalPosition().toPoint());
      if (to && to != m_tracking && to->IsMenuButton()) return moveTo(to, false);
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* m = static_cast<QMouseEvent*>(E);
      const QPoint global = m->globalPosition().toPoint();
      if (menu->rect().contains(menu->mapFromGlobal(global))) break;
      TToolButton* on = MenuButtonAt(global);
      if (on == m_tracking) {
        // A press on the open menu's own button closes it, and must not open it again.
        menu->setAttribute(Qt::WA_NoMouseReplay);
        menu->close();
        return true;
      }
      if (on && on->IsMenuButton() && m_tracking->IsMenuButton()) {
        menu->setAttribute(Qt::WA_NoMouseReplay);
        return moveTo(on, false);
      }
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(Watched, E);
}
