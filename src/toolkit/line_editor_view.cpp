// What the line editor shows and how the pointer, the focus and input methods work it.

#include "toolkit/line_editor.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QInputMethod>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// Room the line edit keeps between its contents rectangle and the text.
constexpr int kHorizontalMargin = 2;
// This margin enters only the size hints; lineRect centres the line in the style's contents
// rectangle and does not use it.
constexpr int kVerticalMargin = 1;
// Characters laid out from the first one seen, when the text is long: enough to fill
// any screen width.
constexpr int kStretch = 2048;
// How far the cursor rectangle reaches out on either side of the cursor.
constexpr int kCursorRectMargin = 5;

}  // namespace

LineEditor::LineEditor(QWidget* Parent) : QWidget(Parent) {
  // The layout keeps its shaped glyphs between paints, so a blink or a scroll within the same
  // stretch does not shape the text again.
  m_layout.setCacheEnabled(true);
  setCursor(Qt::IBeamCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
  setBackgroundRole(QPalette::Base);
  // With key compression, quickly typed characters may arrive together in one key event.
  setAttribute(Qt::WA_KeyCompression);
  // Moves now arrive with no button held as well, which is why mouseMoveEvent checks for the left
  // button first.
  setMouseTracking(true);
  setAcceptDrops(true);
  // Read once here; mouseMoveEvent treats a value of zero or less as the vertical drag rule being
  // off.
  m_mouseYThreshold = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
}

LineEditor::~LineEditor() = default;

// The repaint is needed because both the style's state flags and the visibility of the cursor
// depend on this flag.
void LineEditor::setReadOnly(bool Value) {
  m_readOnly = Value;
  update();
}

// The flag reaches the style as a line width in initStyleOption, which every paint fills in
// afresh.
void LineEditor::setFrame(bool Value) {
  m_frame = Value;
  update();
}

// Replacement is one for one, so a position in the result is always the text position less From.
// The layout code relies on this when it converts positions by adding or subtracting the start of
// the stretch. Tabs are left for the layout to handle.
QString LineEditor::displayText(int From, int To) const {
  QString s = m_text.mid(From, To - From);
  // Control characters and line breaks show as spaces, as in the line edit.
  for (QChar& c : s)
    if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      c = QChar(0x20);
  return s;
}

Qt::LayoutDirection LineEditor::textDirection() const {
  // An empty text has no characters to judge by, so the direction of the input method's current
  // language decides.
  if (m_text.isEmpty()) return QGuiApplication::inputMethod()->inputDirection();
  // A long text's direction is read from its start, as far as the whole-text limit.
  return QStringView(m_text).left(WholeLimit).isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// Every caller shares the one m_layout, so a call with another From replaces what earlier
// references showed. Positions inside the layout count from m_layoutFrom, which is 0 for a short
// text whatever From was asked for.
QTextLayout& LineEditor::layoutFrom(int From) const {
  const int size = int(m_text.size());
  // For example, a text of 10000 characters asked for from 3000 is laid out from 3000 to 5048;
  // near the end the stretch is simply shorter.
  const int to = whole() ? size : std::min(size, From + kStretch);
  if (whole()) From = 0;
  // Only the range is compared here. A change of text, font or preedit within the same range must
  // set m_layoutDirty, or the old layout is returned.
  if (!m_layoutDirty && From == m_layoutFrom && to == m_layoutTo) return m_layout;
  m_layoutDirty = false;
  m_layoutFrom = From;
  m_layoutTo = to;
  m_layout.setFont(font());
  m_layout.setText(displayText(From, to));
  QTextOption option = m_layout.textOption();
  option.setTextDirection(textDirection());
  // Without this flag trailing spaces would not count in the line's width, and the scroll could
  // not follow a cursor standing after them.
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  m_layout.setTextOption(option);
  // The preedit is not part of m_text, so it is placed into the layout at the cursor. Its formats
  // count from its own start and are moved by the same offset.
  if (!m_preedit.isEmpty() && m_cursor >= From && m_cursor <= to) {
    m_layout.setPreeditArea(m_cursor - From, m_preedit);
    QList<QTextLayout::FormatRange> formats = m_preeditFormats;
    for (auto& f : formats) f.start += m_cursor - From;
    m_layout.setFormats(formats);
  } else {
    // The layout object is reused, so a preedit and formats from an earlier call have to be
    // cleared explicitly.
    m_layout.setPreeditArea(-1, QString());
    m_layout.clearFormats();
  }
  m_layout.beginLayout();
  // No width is set on the line, so it takes in the whole stretch and there is exactly one line to
  // query afterwards.
  QTextLine line = m_layout.createLine();
  m_layout.endLayout();
  // Kept for painting: fallback fonts can make this ascent larger than that of the editor's own
  // font.
  m_ascent = qRound(line.ascent());
  return m_layout;
}

// For a long text this builds a temporary layout and leaves m_layout alone, so asking for a cursor
// stop does not disturb the stretch on screen.
int LineEditor::nextPosition(int Pos, QTextLayout::CursorMode Mode) const {
  const int size = int(m_text.size());
  if (whole()) return layoutFrom(0).nextCursorPosition(Pos, Mode);
  // A stretch around the position is enough, unless the stop lies at its end.
  for (int reach = 256;; reach *= 4) {
    const int from = std::max(0, Pos - reach), to = std::min(size, Pos + reach);
    QTextLayout l(displayText(from, to), font());
    const int next = from + l.nextCursorPosition(Pos - from, Mode);
    // A stop at the cut end may exist only because the text was cut there, so the reach grows
    // fourfold and the search repeats. From 10000, a first try covers 9744 to 10256; if the word
    // runs on to 10256, the next covers 8976 to 11024. At the true end of the text the stop is
    // real.
    if (next < to || to == size) return next;
  }
}

int LineEditor::previousPosition(int Pos, QTextLayout::CursorMode Mode) const {
  const int size = int(m_text.size());
  if (whole()) return layoutFrom(0).previousCursorPosition(Pos, Mode);
  for (int reach = 256;; reach *= 4) {
    const int from = std::max(0, Pos - reach), to = std::min(size, Pos + reach);
    QTextLayout l(displayText(from, to), font());
    const int previous = from + l.previousCursorPosition(Pos - from, Mode);
    // The mirror of nextPosition: a stop at the cut start is doubted and the stretch widened,
    // until the stretch begins at the start of the text.
    if (previous > from || from == 0) return previous;
  }
}

// Measuring and painting both go through this option, so the text area the style reports fits the
// panel it draws.
void LineEditor::initStyleOption(QStyleOptionFrame* Option) const {
  Option->initFrom(this);
  // initFrom fills in the whole widget's rectangle; the contents rectangle replaces it so that
  // contents margins are respected.
  Option->rect = QWidget::contentsRect();
  Option->lineWidth = m_frame ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, Option, this) : 0;
  Option->midLineWidth = 0;
  Option->state |= QStyle::State_Sunken;
  if (m_readOnly) Option->state |= QStyle::State_ReadOnly;
  Option->features = QStyleOptionFrame::None;
}

QRect LineEditor::textArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
}

// The text line's box, centred vertically with an odd spare pixel going above it: in an area 21
// high, a 16 high font gets 3 pixels above and 2 below. Painting, hit testing and cursor
// rectangles all start from this box.
QRect LineEditor::lineRect() const {
  const QRect r = textArea();
  const int height = fontMetrics().height();
  return QRect(r.x() + kHorizontalMargin, r.y() + (r.height() - height + 1) / 2, r.width() - 2 * kHorizontalMargin,
               height);
}

// The scroll follows the line edit's rule: it moves only to bring the cursor into view,
// and a text longer than the view never leaves room after its end. A long text is laid
// out from m_origin, which moves along so that the part seen stays laid out.
void LineEditor::updateScroll(const QRect& Line) {
  auto once = [&] {
    const int size = int(m_text.size());
    const int w = Line.width();
    const int cursor = m_cursor;
    // Steps back from the second half of a surrogate pair, so that a stretch never starts in the
    // middle of a character.
    auto snap = [this](int p) { return p > 0 && p < m_text.size() && m_text.at(p).isLowSurrogate() ? p - 1 : p; };
    // Gives the x of a text position within the current stretch, in whole pixels. At the cursor it
    // adds the cursor's place inside the preedit, so the view follows composition too.
    auto xOf = [this](QTextLayout& l, int pos) {
      return qRound(l.lineAt(0).cursorToX(pos - m_layoutFrom + (pos == m_cursor ? m_preeditCursor : 0)));
    };
    if (whole()) {
      // The text was long at the last pass and is short now. The scroll was measured from the x of
      // m_origin, so that x is added to it before the origin returns to 0, and the view stays
      // where it was.
      if (m_origin != 0) {
        m_origin = std::min(m_origin, size);
        m_hscroll += xOf(layoutFrom(0), m_origin);
        m_origin = 0;
      }
      QTextLayout& l = layoutFrom(0);
      const int cix = xOf(l, cursor);
      const int widthUsed = qRound(l.lineAt(0).naturalTextWidth()) + 1;
      // True when the text starts at the right edge. A text that fits then gets a negative scroll:
      // 50 pixels used in a view of 200 give -149, which pushes the text against the right side.
      const bool right = QStyle::visualAlignment(textDirection(), Qt::AlignLeading) & Qt::AlignRight;
      if (widthUsed <= w)
        m_hscroll = right ? widthUsed - w + 1 : 0;
      else if (cix - m_hscroll >= w)
        m_hscroll = cix - w + 1;
      else if (cix - m_hscroll < 0 && m_hscroll < widthUsed)
        m_hscroll = cix;
      else if (widthUsed - m_hscroll < w)
        m_hscroll = widthUsed - w + 1;
      else
        m_hscroll = std::max(0, m_hscroll);
      return;
    }
    // The text may have shrunk since the last pass, so the origin is brought back into it before
    // anything is laid out.
    m_origin = snap(std::clamp(m_origin, 0, size));
    // The cursor lies before the stretch: the stretch now begins at the cursor, which shows at the
    // left edge.
    if (cursor < m_origin) {
      m_origin = cursor;
      m_hscroll = 0;
    }
    QTextLayout* l = &layoutFrom(m_origin);
    // The cursor lies beyond the stretch, so a new one is laid out with the cursor about in its
    // middle. With the cursor at 10000 the origin becomes 8976, and the scroll puts the cursor on
    // the last pixel column.
    if (cursor > m_layoutTo) {
      m_origin = snap(std::max(0, cursor - kStretch / 2));
      l = &layoutFrom(m_origin);
      m_hscroll = xOf(*l, cursor) - w + 1;
    }
    const int cix = xOf(*l, cursor);
    // In a view 200 wide scrolled by 100, a cursor at x 350 would stand at 250; the scroll becomes
    // 151 and the cursor stands at 199, the last column inside.
    if (cix - m_hscroll >= w)
      m_hscroll = cix - w + 1;
    else if (cix - m_hscroll < 0)
      m_hscroll = cix;
    int widthUsed = qRound(l->lineAt(0).naturalTextWidth()) + 1;
    // The true end of the text is laid out and leaves room after it, as happens after deleting
    // there, so the scroll is pulled back to close the gap.
    if (m_layoutTo == size && widthUsed - m_hscroll < w) {
      m_hscroll = widthUsed - w + 1;
      // A negative scroll means the stretch is narrower than the view although text precedes it.
      // The origin moves back to 1024 characters before the end, and the widths are taken again
      // from the new layout.
      if (m_hscroll < 0 && m_origin > 0) {
        m_origin = snap(std::max(0, size - kStretch / 2));
        l = &layoutFrom(m_origin);
        widthUsed = qRound(l->lineAt(0).naturalTextWidth()) + 1;
        m_hscroll = widthUsed - w + 1;
      }
    }
    m_hscroll = std::max(0, m_hscroll);
    // More than a view's width laid out before what is seen: lay out from the first
    // character seen instead.
    if (m_hscroll > w && m_preedit.isEmpty()) {
      // The origin is not moved during composition, and p must not pass the cursor, which has to
      // stay within the stretch.
      const int p = snap(m_layoutFrom + l->lineAt(0).xToCursor(m_hscroll, QTextLine::CursorOnCharacter));
      if (p > m_origin && p <= cursor) {
        // The x of p must be read before layoutFrom runs, since that call replaces the very layout
        // l points to. Taking it from the scroll keeps the same pixels in view.
        m_hscroll -= xOf(*l, p);
        m_origin = p;
        layoutFrom(m_origin);
        m_hscroll = std::max(0, m_hscroll);
      }
    }
  };
  // Laying a long text out afresh from the first character seen can move its rounded
  // positions by a pixel, which a second pass would take up. The scroll is settled when
  // a pass changes nothing, so that every paint of one state shows the same pixels.
  for (int pass = 0; pass < 4; ++pass) {
    // The number of passes is bounded, so a scroll that keeps shifting by a pixel cannot hold up
    // the paint.
    const int origin = m_origin, hscroll = m_hscroll;
    once();
    if (m_origin == origin && m_hscroll == hscroll) return;
  }
}

// Maps a widget x to a text position. With the line box at x 4 and a scroll of 30, a press at 24
// asks the layout for x 50. The answer stays within the laid-out stretch, even for an x far
// outside the widget.
int LineEditor::xToPos(int X, QTextLine::CursorPosition Between) const {
  QTextLayout& l = layoutFrom(whole() ? 0 : std::clamp(m_origin, 0, int(m_text.size())));
  return m_layoutFrom + l.lineAt(0).xToCursor(X - lineRect().x() + m_hscroll, Between);
}

LineEditor::CursorPlace LineEditor::cursorPlaceAt(int Pos) const {
  QTextLayout& l = layoutFrom(whole() ? 0 : std::clamp(m_origin, 0, int(m_text.size())));
  // A position outside the stretch has no x of its own and takes that of the nearer edge.
  Pos = std::clamp(Pos, m_layoutFrom, m_layoutTo);
  const QTextLine line = l.lineAt(0);
  const QRect area = lineRect();
  return {qRound(line.cursorToX(Pos - m_layoutFrom + m_preeditCursor)) + area.x() - m_hscroll, area.y(),
          qRound(line.height())};
}

// Blinking repaints this rectangle too, so it must cover the drawn cursor. A cursor 1 pixel wide
// at x 50 gives a rectangle 10 wide starting at 45.
QRect LineEditor::cursorRectAt(int Pos) const {
  const CursorPlace at = cursorPlaceAt(Pos);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
  // As wide as the line edit's: input methods place their windows by it.
  return QRect(at.x - kCursorRectMargin, at.top, width + 2 * kCursorRectMargin - 1, at.height + 1);
}

QRect LineEditor::characterRectAt(int Pos) const {
  const CursorPlace at = cursorPlaceAt(Pos);
  // The width is at least 1, also at the end of the text, where the position after is clamped to
  // the same place.
  return QRect(at.x, at.top, std::max(1, cursorPlaceAt(Pos + 1).x - at.x), at.height);
}

bool LineEditor::cursorShown() const {
  if (!hasFocus() || m_readOnly || !m_blinkOn || m_hideCursor) return false;
  if (!hasSelectedText()) return true;
  // With text selected, the style decides whether a cursor is shown as well.
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  return style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this);
}

// Partial paints, such as a blink, copy the kept picture; a paint of the whole widget asks the
// style directly and leaves the picture as it is. The picture is redrawn at the next partial paint
// whose key differs.
void LineEditor::drawPanel(QPainter& Painter, const QStyleOptionFrame& Panel, const QRegion& Region) {
  if (Region.boundingRect().contains(rect())) {
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &Panel, &Painter, this);
    return;
  }
  const PanelKey key{.Size = size(), .Ratio = devicePixelRatioF(), .Style = style(),
                     .Palette = Panel.palette.cacheKey(), .State = int(Panel.state),
                     .Direction = int(Panel.direction), .LineWidth = Panel.lineWidth};
  if (m_panel.isNull() || !(key == m_panelKey)) {
    m_panelKey = key;
    // The picture is sized in device pixels: a 200 by 30 editor at ratio 2 gets 400 by 60. Setting
    // the ratio then lets the style draw in the widget's own units.
    m_panel = QPixmap(size() * key.Ratio);
    m_panel.setDevicePixelRatio(key.Ratio);
    // A new pixmap's contents are undefined, and a style may leave corners unpainted; transparent
    // pixels let the background show through there.
    m_panel.fill(Qt::transparent);
    QPainter picture(&m_panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &Panel, &picture, this);
  }
  Painter.drawPixmap(0, 0, m_panel);
}

void LineEditor::paintEvent(QPaintEvent* E) {
  QPainter p(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  drawPanel(p, panel, E->region());
  const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  // The clip is set after the panel is drawn, or the frame around the contents would be cut away.
  p.setClipRect(r);
  const QRect line = lineRect();
  // The scroll must be settled before the layout is fetched, because it may move m_origin and lay
  // out another stretch.
  updateScroll(line);
  QTextLayout& l = layoutFrom(whole() ? 0 : m_origin);
  // Keeps the baseline fixed when a fallback font makes the line taller: with a line ascent of 18
  // and a font ascent of 15, the layout is drawn 3 pixels higher.
  const QPoint topLeft = line.topLeft() - QPoint(m_hscroll, m_ascent - fontMetrics().ascent());
  p.setPen(palette().text().color());
  QList<QTextLayout::FormatRange> selections;
  if (hasSelectedText()) {
    // The selection may reach far beyond the stretch, so it is cut to the laid-out part and
    // counted from its start. Nothing is added when no part of it is laid out.
    const int from = std::max(m_selStart, m_layoutFrom), to = std::min(m_selEnd, m_layoutTo);
    if (from < to) {
      QTextLayout::FormatRange range;
      range.start = from - m_layoutFrom;
      range.length = to - from;
      range.format.setBackground(palette().brush(QPalette::Highlight));
      range.format.setForeground(palette().brush(QPalette::HighlightedText));
      selections << range;
    }
  }
  l.draw(&p, topLeft, selections, r);
  if (cursorShown() && m_cursor >= m_layoutFrom && m_cursor <= m_layoutTo)
    l.drawCursor(&p, topLeft, m_cursor - m_layoutFrom + m_preeditCursor,
                 style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
}

// Starts the blink afresh with the cursor visible, so it does not vanish just as the user acts.
void LineEditor::resetBlink() {
  m_blinkTimer.stop();
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  // The flash time covers one on and one off phase, so 1000 ms gives a tick every 500. Below 2 no
  // timer runs and the cursor stays steady.
  if (hasFocus() && !m_readOnly && flash >= 2) m_blinkTimer.start(flash / 2, this);
  m_blinkOn = true;
  update();
}

void LineEditor::timerEvent(QTimerEvent* E) {
  if (E->timerId() == m_blinkTimer.timerId()) {
    m_blinkOn = !m_blinkOn;
    // Only the cursor's surroundings are repainted, which lets drawPanel use its kept picture.
    update(cursorRectAt(m_cursor));
  } else if (E->timerId() == m_tripleClickTimer.timerId()) {
    // A QBasicTimer repeats, so it is stopped at its first tick; from then on a press counts as an
    // ordinary click.
    m_tripleClickTimer.stop();
  }
  QWidget::timerEvent(E);
}

bool LineEditor::event(QEvent* E) {
  switch (E->type()) {
    case QEvent::ShortcutOverride:
      processShortcutOverride(static_cast<QKeyEvent*>(E));
      break;
    case QEvent::KeyRelease:
      resetBlink();
      break;
    case QEvent::ContextMenu:
      // During composition the context menu event is consumed here, so no menu opens over an
      // unfinished preedit.
      if (!m_preedit.isEmpty()) return true;
      break;
    default:
      break;
  }
  return QWidget::event(E);
}

void LineEditor::changeEvent(QEvent* E) {
  // layoutFrom does not compare fonts, so the change has to be marked for it.
  if (E->type() == QEvent::FontChange) m_layoutDirty = true;
  if (E->type() == QEvent::StyleChange || E->type() == QEvent::FontChange || E->type() == QEvent::ActivationChange)
    update();
  QWidget::changeEvent(E);
}

void LineEditor::mousePressEvent(QMouseEvent* E) {
  // Stored for every button, before any return, since mouseMoveEvent measures vertical drags from
  // it.
  m_mousePressPos = E->position().toPoint();
  // A right press leaves cursor and selection alone, so the context menu can act on the selection.
  if (E->button() == Qt::RightButton) return;
  // A press soon after a double click and close to it is a triple click, and selects everything.
  if (m_tripleClickTimer.isActive() &&
      (m_mousePressPos - m_tripleClick).manhattanLength() < QApplication::startDragDistance()) {
    selectAll();
    return;
  }
  moveCursor(xToPos(m_mousePressPos.x()), E->modifiers() & Qt::ShiftModifier);
}

void LineEditor::mouseMoveEvent(QMouseEvent* E) {
  if (!(E->buttons() & Qt::LeftButton)) return;
  const QPoint pos = E->position().toPoint();
  const bool rtl = textDirection() == Qt::RightToLeft;
  const int size = int(m_text.size());
  // Dragged well below the line the selection runs to the end; well above, to the start.
  if (m_mouseYThreshold > 0 && pos.y() > m_mousePressPos.y() + m_mouseYThreshold)
    moveCursor(rtl ? 0 : size, true);
  else if (m_mouseYThreshold > 0 && pos.y() + m_mouseYThreshold < m_mousePressPos.y())
    moveCursor(rtl ? size : 0, true);
  else
    moveCursor(xToPos(pos.x()), true);
}

void LineEditor::mouseReleaseEvent(QMouseEvent* E) {
  // Only platforms with a separate selection clipboard, such as X11, go on from here.
  if (!QGuiApplication::clipboard()->supportsSelection()) return;
  if (E->button() == Qt::LeftButton) {
    copyTo(QClipboard::Selection);
  } else if (!m_readOnly && E->button() == Qt::MiddleButton) {
    // The selection is dropped first, so the paste goes in at the cursor, which the middle press
    // has already moved, and replaces nothing.
    deselect();
    pasteFrom(QClipboard::Selection);
  }
}

void LineEditor::mouseDoubleClickEvent(QMouseEvent* E) {
  if (E->button() != Qt::LeftButton) return;
  // The preedit is committed before the x is mapped, so the position found refers to the text as
  // it then stands.
  commitPreedit();
  selectWordAtPos(xToPos(E->position().toPoint().x()));
  // Opens the time window in which mousePressEvent takes the next press for a triple click.
  m_tripleClickTimer.start(QApplication::doubleClickInterval(), this);
  m_tripleClick = E->position().toPoint();
}

void LineEditor::focusInEvent(QFocusEvent* E) {
  // Focus gained from the keyboard selects the whole text unless a selection exists already; with
  // a mouse click, the press places the cursor instead.
  if ((E->reason() == Qt::TabFocusReason || E->reason() == Qt::BacktabFocusReason ||
       E->reason() == Qt::ShortcutFocusReason) &&
      !hasSelectedText())
    selectAll();
  resetBlink();
  QWidget::focusInEvent(E);
}

void LineEditor::focusOutEvent(QFocusEvent* E) {
  // The selection survives a switch to another window or an opening popup. The context menu is
  // such a popup, and its Copy and Cut need the selection.
  if (E->reason() != Qt::ActiveWindowFocusReason && E->reason() != Qt::PopupFocusReason) deselect();
  m_blinkTimer.stop();
  update();
  QWidget::focusOutEvent(E);
}

void LineEditor::contextMenuEvent(QContextMenuEvent* E) {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  auto add = [&](const char* text, QKeySequence::StandardKey key, const char* icon, bool enabled, auto slot) {
    // Looked up in QLineEdit's translation context, so Qt's own translations apply; the captions
    // must match its strings exactly, ampersands included.
    QString caption = QCoreApplication::translate("QLineEdit", text);
    if (key != QKeySequence::UnknownKey && QGuiApplication::styleHints()->showShortcutsInContextMenus())
      caption += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    QAction* a = menu->addAction(caption);
    a->setEnabled(enabled);
    if (const QIcon i = QIcon::fromTheme(QLatin1String(icon)); !i.isNull()) a->setIcon(i);
    connect(a, &QAction::triggered, this, slot);
  };
  const bool editable = !m_readOnly;
  if (editable) {
    add("&Undo", QKeySequence::Undo, "edit-undo", isUndoAvailable(), [this] { undo(); });
    add("&Redo", QKeySequence::Redo, "edit-redo", isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, "edit-cut", hasSelectedText(), [this] { cut(); });
  }
  add("&Copy", QKeySequence::Copy, "edit-copy", hasSelectedText(), [this] { copy(); });
  if (editable) {
    // Whether an entry is enabled is decided when the menu opens and is not updated while it is
    // shown.
    add("&Paste", QKeySequence::Paste, "edit-paste", !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { paste(); });
    add("Delete", QKeySequence::UnknownKey, "edit-delete", hasSelectedText(), [this] { deleteSelected(); });
  }
  if (!menu->isEmpty()) menu->addSeparator();
  const bool allSelected = !m_text.isEmpty() && m_selStart == 0 && m_selEnd == m_text.size();
  add("Select All", QKeySequence::SelectAll, "edit-select-all", !m_text.isEmpty() && !allSelected,
      [this] { selectAll(); });
  // popup returns at once, so the menu lives on the heap and deletes itself when it closes.
  menu->popup(E->globalPos());
}

void LineEditor::dragEnterEvent(QDragEnterEvent* E) { dragMoveEvent(E); }

void LineEditor::dragMoveEvent(QDragMoveEvent* E) {
  // Leaving without accepting refuses the drag for a read-only editor or for data with no plain
  // text.
  if (m_readOnly || !E->mimeData()->hasFormat(QStringLiteral("text/plain"))) return;
  E->acceptProposedAction();
  // The cursor follows the pointer to mark where the text would land.
  moveCursor(xToPos(E->position().toPoint().x()), false);
  update();
}

void LineEditor::dropEvent(QDropEvent* E) {
  const QString text = E->mimeData()->text();
  // Null text means the data holds no text at all; the event is then ignored and the editor stays
  // unchanged.
  if (text.isNull() || m_readOnly) {
    E->ignore();
    return;
  }
  // The cursor is placed at the drop point first, because insert works at the cursor.
  moveCursor(xToPos(E->position().toPoint().x()), false);
  E->acceptProposedAction();
  insert(text);
}

// Forwards with an empty argument, which the cursor position query below reads as a null point.
QVariant LineEditor::inputMethodQuery(Qt::InputMethodQuery Query) const { return inputMethodQuery(Query, {}); }

QVariant LineEditor::inputMethodQuery(Qt::InputMethodQuery Query, QVariant Argument) const {
  switch (Query) {
    case Qt::ImCursorRectangle:
      return cursorRectAt(m_cursor);
    case Qt::ImAnchorRectangle:
      // The anchor is the end of the selection opposite the cursor: for a selection from 3 to 8
      // with the cursor at 3, it is 8. Without a selection both coincide.
      return cursorRectAt(hasSelectedText() ? (m_cursor == m_selStart ? m_selEnd : m_selStart) : m_cursor);
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition: {
      const QPointF pt = Argument.toPointF();
      // A point in the argument asks for the text position under it; a null point asks for the
      // cursor itself.
      if (!pt.isNull()) return xToPos(int(pt.x()));
      return m_cursor;
    }
    case Qt::ImSurroundingText:
      return m_text;
    case Qt::ImCurrentSelection:
      return selectedText();
    case Qt::ImMaximumTextLength:
      return std::numeric_limits<int>::max();
    case Qt::ImAnchorPosition:
      if (!hasSelectedText()) return m_cursor;
      return m_cursor == m_selStart ? m_selEnd : m_selStart;
    default:
      return QWidget::inputMethodQuery(Query);
  }
}

QSize LineEditor::sizeHint() const {
  // Polishing may change the font, so it has to come before the font is measured.
  ensurePolished();
  const QFontMetrics fm(font());
  const int h = std::max(fm.height(), 14) + 2 * kVerticalMargin;
  // Room for 17 letters x: at 8 pixels each that is 136, plus 4 of margin. The style then adds its
  // frame around the contents.
  const int w = fm.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, h), this);
}

QSize LineEditor::minimumSizeHint() const {
  ensurePolished();
  const QFontMetrics fm = fontMetrics();
  // The height takes the font's leading in place of the two margins where the leading is larger,
  // and the width allows for one widest character.
  const int h = fm.height() + std::max(2 * kVerticalMargin, fm.leading());
  const int w = fm.maxWidth();
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, h), this);
}
