#include "toolkit/look.h"

#include "toolkit/desktop_metrics.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// A mark of Own's size, or of the desktop's largest where that is smaller.
QSize markSize(QSize Own) {
  const int most = DesktopMetrics().MaxIndicator;
  return most > 0 ? Own.boundedTo(QSize(most, most)) : Own;
}

// Whether the toolkit lays a check box out itself: where the program gave the desktop's
// mark size or caption spacing.
bool ownCheckBoxLayout() { return DesktopMetrics().MaxIndicator > 0 || DesktopMetrics().CheckBoxSpacing >= 0; }

// Whether tabs are as narrow as the desktop's.
bool desktopTabs() { return DesktopMetrics().TabPadding >= 0; }

int luma(const QColor& c) { return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000; }

QColor mix(const QColor& from, const QColor& to, double share) {
  auto m = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
  return QColor(m(from.red(), to.red()), m(from.green(), to.green()), m(from.blue(), to.blue()));
}

// The palette's own edge colour, or, where it stands too close to the window colour to
// be seen, a colour that far from it towards the extreme (white or black).
QColor edge(const QColor& own, const QColor& ground, const QColor& extreme, int least) {
  if (std::abs(luma(own) - luma(ground)) >= least) return own;
  const int room = std::abs(luma(extreme) - luma(ground));
  if (room == 0) return own;
  return mix(ground, extreme, std::min(1.0, double(least) / room));
}

QColor shadowOf(const QPalette& pal) { return mix(look::BevelDark(pal), pal.color(QPalette::Shadow), 0.5); }

void hline(QPainter* p, int x1, int x2, int y, const QColor& c) {
  if (x2 >= x1) p->fillRect(QRect(x1, y, x2 - x1 + 1, 1), c);
}
void vline(QPainter* p, int x, int y1, int y2, const QColor& c) {
  if (y2 >= y1) p->fillRect(QRect(x, y1, 1, y2 - y1 + 1), c);
}

// One ring of a bevel: top and left in one colour, bottom and right in the other.
void ring(QPainter* p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  if (r.width() <= 0 || r.height() <= 0) return;
  hline(p, r.left(), r.right(), r.top(), topLeft);
  vline(p, r.left(), r.top() + 1, r.bottom(), topLeft);
  hline(p, r.left() + 1, r.right(), r.bottom(), bottomRight);
  vline(p, r.right(), r.top() + 1, r.bottom() - 1, bottomRight);
}

void drawBevel(const QStyleOptionFrame* o, QPainter* p) {
  const QPalette& pal = o->palette;
  const QColor light = look::BevelLight(pal), dark = look::BevelDark(pal);
  const bool sunken = o->state & QStyle::State_Sunken;
  const QRect r = o->rect;
  p->save();
  switch (o->frameShape) {
    case QFrame::HLine:
      hline(p, r.left(), r.right(), r.top(), sunken ? dark : light);
      hline(p, r.left(), r.right(), r.top() + 1, sunken ? light : dark);
      break;
    case QFrame::VLine:
      vline(p, r.left(), r.top(), r.bottom(), sunken ? dark : light);
      vline(p, r.left() + 1, r.top(), r.bottom(), sunken ? light : dark);
      break;
    case QFrame::Box:
      // Etched: a groove when sunken, a ridge when raised.
      ring(p, r.adjusted(1, 1, 0, 0), sunken ? light : dark, sunken ? light : dark);
      ring(p, r.adjusted(0, 0, -1, -1), sunken ? dark : light, sunken ? dark : light);
      break;
    default:
      if (o->lineWidth >= 2) {
        if (sunken) {
          ring(p, r, dark, light);
          ring(p, r.adjusted(1, 1, -1, -1), shadowOf(pal), pal.color(QPalette::Window));
        } else {
          ring(p, r, light, shadowOf(pal));
          ring(p, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Window), dark);
        }
      } else {
        ring(p, r, sunken ? dark : light, sunken ? light : dark);
      }
      break;
  }
  p->restore();
}

// The thumb as a polygon in its rectangle, pointed downwards when Pointed.
QPolygon thumbShape(const QRect& r, bool pointed) {
  if (!pointed) return QPolygon(QRect(r.topLeft(), r.size() - QSize(1, 1)), true);
  const int half = (r.width() - 1) / 2;
  const int shoulder = std::max(r.top(), r.bottom() - half);
  return QPolygon({r.topLeft(), QPoint(r.right(), r.top()), QPoint(r.right(), shoulder),
                   QPoint(r.left() + half, shoulder + half), QPoint(r.left(), shoulder)});
}

void drawThumb(const QStyleOptionSlider* o, QPainter* p) {
  const QPalette& pal = o->palette;
  const bool vertical = o->orientation == Qt::Vertical;
  const bool pointed = o->tickPosition == QSlider::TicksAbove || o->tickPosition == QSlider::TicksBelow;
  const bool flip = o->tickPosition == QSlider::TicksAbove;
  // The shape is made pointing down in a horizontal frame, then turned into place.
  QRect r = o->rect;
  if (vertical) r = QRect(r.y(), r.x(), r.height(), r.width());
  QTransform turn;
  if (vertical) turn = QTransform(0, 1, 1, 0, 0, 0);
  if (flip) turn = QTransform(1, 0, 0, -1, 0, r.top() + r.bottom()) * turn;
  const QPolygon outer = turn.map(thumbShape(r, pointed));
  const QPolygon inner = turn.map(thumbShape(r.adjusted(1, 1, -1, -1), pointed));

  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setPen(Qt::NoPen);
  // On a ground about as light as the lit edge, a face a shade darker keeps the edge seen.
  QColor face = pal.color(QPalette::Button);
  if (luma(look::BevelLight(pal)) - luma(pal.color(QPalette::Window)) < 20) face = mix(face, look::BevelDark(pal), 0.2);
  if (o->state & QStyle::State_Sunken) face = mix(face, look::BevelDark(pal), 0.3);
  p->setBrush(face);
  p->drawPolygon(outer);
  // An edge facing up or left is lit; one facing down or right lies in shadow. Of the two
  // edges of the point, the one nearer the start of the channel is lit.
  auto strokeEdges = [&](const QPolygon& poly, const QColor& lit, const QColor& dark) {
    const QPointF centre = QRectF(poly.boundingRect()).center();
    for (int i = 0; i < poly.size(); ++i) {
      const QPoint a = poly[i], b = poly[(i + 1) % poly.size()];
      if (a == b) continue;
      QPointF normal(b.y() - a.y(), a.x() - b.x());
      const QPointF mid = (QPointF(a) + QPointF(b)) / 2;
      if (QPointF::dotProduct(normal, mid - centre) < 0) normal = -normal;
      const double sum = normal.x() + normal.y();
      const bool isLit = sum < -0.5 || (std::abs(sum) <= 0.5 && (vertical ? normal.y() < 0 : normal.x() < 0));
      if (!lit.isValid() && isLit) continue;
      if (!dark.isValid() && !isLit) continue;
      p->setPen(isLit ? lit : dark);
      p->drawLine(a, b);
    }
  };
  strokeEdges(outer, look::BevelLight(pal), shadowOf(pal));
  strokeEdges(inner, QColor(), look::BevelDark(pal));
  p->restore();
}

// A band's grip where the style draws none: two raised bars along it, from the
// palette's bevel colours.
void drawGrip(const QStyleOption* o, QPainter* p) {
  const QColor light = look::BevelLight(o->palette), dark = look::BevelDark(o->palette);
  const bool upright = o->state & QStyle::State_Horizontal;  // the bars stand across a horizontal bar
  const QRect r = o->rect;
  p->save();
  for (const int at : {0, 4}) {
    const QRect bar = (upright ? QRect(r.left() + at, r.top(), 3, r.height()) : QRect(r.left(), r.top() + at, r.width(), 3)) & r;
    ring(p, bar, light, dark);
  }
  p->restore();
}

// A size grip where the style draws none: three ridges across the corner, each a lit
// line above two shaded ones, as on the desktop.
void drawSizeGrip(const QStyleOption* o, QPainter* p) {
  const QColor light = look::BevelLight(o->palette), dark = look::BevelDark(o->palette);
  Qt::Corner corner = Qt::BottomRightCorner;
  if (const auto* grip = qstyleoption_cast<const QStyleOptionSizeGrip*>(o)) corner = grip->corner;
  const QRect r = o->rect;
  const int size = std::min(r.width(), r.height());
  const bool left = corner == Qt::BottomLeftCorner || corner == Qt::TopLeftCorner;
  const bool top = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setClipRect(r, Qt::IntersectClip);
  // Line d joins the two edges of the corner d pixels in from it.
  auto line = [&](int d, const QColor& c) {
    const int x0 = left ? r.left() : r.right(), y0 = top ? r.top() : r.bottom();
    const int sx = left ? 1 : -1, sy = top ? 1 : -1;
    p->setPen(c);
    p->drawLine(QPoint(x0, y0 + sy * d), QPoint(x0 + sx * d, y0));
  };
  for (int d = 2; d + 2 < size; d += 4) {
    line(d, light);
    line(d + 1, dark);
    line(d + 2, dark);
  }
  p->restore();
}

// Whether drawing a part left any pixel in a transparent picture.
template <class Draw>
bool drewAnything(QSize size, Draw draw) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    draw(&p, image.rect());
  }
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x])) return true;
  }
  return false;
}

void drawFocus(const QStyleOption* o, QPainter* p) {
  // A dotted line in the text colour, as on the desktop: plain on any ground.
  QColor colour = o->palette.color(QPalette::WindowText);
  if (const auto* f = qstyleoption_cast<const QStyleOptionFocusRect*>(o); f && f->backgroundColor.isValid())
    colour = luma(f->backgroundColor) < 128 ? QColor(Qt::white) : QColor(Qt::black);
  if (o->state & QStyle::State_Selected) colour = o->palette.color(QPalette::HighlightedText);
  const QRect r = o->rect;
  if (r.width() < 2 || r.height() < 2) return;
  p->save();
  for (int x = r.left(); x <= r.right(); x += 2) {
    p->fillRect(x, r.top(), 1, 1, colour);
    p->fillRect(x, r.bottom(), 1, 1, colour);
  }
  for (int y = r.top() + 2; y < r.bottom(); y += 2) {
    p->fillRect(r.left(), y, 1, 1, colour);
    p->fillRect(r.right(), y, 1, 1, colour);
  }
  p->restore();
}

// Whether the painter maps the widget's pixels one to one (or to squares of its device
// pixel ratio) at whole-pixel places: a picture drawn there lands pixel for pixel.
bool pixelAligned(const QPainter* p) {
  const QTransform t = p->deviceTransform();
  const qreal ratio = p->device()->devicePixelRatioF();
  return t.type() <= QTransform::TxScale && qFuzzyCompare(t.m11(), ratio) && qFuzzyCompare(t.m22(), ratio) &&
         t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

// The parts a style draws with smoothed edges and no text, which Qt draws a little
// differently depending on their place in the window and on how much of them shows:
// Adwaita-Dark's check marks are filled with a gradient whose steps fall a level apart
// elsewhere, and a rounded frame that the window's edge cuts gets other corner pixels.
// A page that Qt shifts keeps the pixels drawn at the old place and as a whole, so a
// fresh paint must give the same ones.
bool placeFree(QStyle::PrimitiveElement e) {
  switch (e) {
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_IndicatorItemViewItemCheck:
    case QStyle::PE_Frame:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_FrameGroupBox:
    case QStyle::PE_FrameButtonBevel:
    case QStyle::PE_FrameButtonTool:
    case QStyle::PE_FrameDefaultButton:
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_PanelButtonTool:
    case QStyle::PE_IndicatorButtonDropDown:
      return true;
    default:
      return false;
  }
}
bool placeFree(QStyle::ComplexControl c) {
  return c == QStyle::CC_ComboBox || c == QStyle::CC_SpinBox || c == QStyle::CC_Slider || c == QStyle::CC_ScrollBar;
}

class LookStyle : public QProxyStyle {
 public:
  LookStyle(QStyle* base, const QString& key)
      : QProxyStyle(base), m_key(key), m_flatShortCombos(base->name().startsWith(QLatin1String("adwaita"))) {
    m_mnemonicsShown = MnemonicsShown();
    qApp->installEventFilter(this);
  }
  QString Key() const { return m_key; }

  void polish(QWidget* widget) override {
    // Styles of the KDE family (Adwaita among them) fade hovers and presses in and out,
    // and leave a fade's last step unpainted when the state turns back while it runs: a
    // tool button kept its pressed frame after its menu closed. The toolkit's controls
    // change their look at once, as the desktop's do.
    widget->setProperty("_kde_no_animations", true);
    QProxyStyle::polish(widget);
  }
  using QProxyStyle::polish;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Some styles show access-key underlines only while Alt is held, and repaint only
    // the windows when that changes, which leaves the captions inside the toolkit's
    // opaque containers as they were. The style decides after this filter has run.
    const QEvent::Type type = event->type();
    if (((type == QEvent::KeyPress || type == QEvent::KeyRelease) &&
         static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) ||
        type == QEvent::ApplicationStateChange)
      QMetaObject::invokeMethod(this, [this] { CheckMnemonics(); }, Qt::QueuedConnection);
    return QProxyStyle::eventFilter(watched, event);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    const TDesktopMetrics& desktop = DesktopMetrics();
    switch (metric) {
      case PM_CheckBoxLabelSpacing: return desktop.CheckBoxSpacing >= 0 ? desktop.CheckBoxSpacing : own;
      case PM_TabBarTabHSpace: return desktop.TabPadding >= 0 ? desktop.TabPadding : own;
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return desktop.MaxIndicator > 0 ? std::min(own, desktop.MaxIndicator) : own;
      // Tooltip text keeps clear of the tooltip's border.
      case PM_ToolTipLabelFrameWidth: return std::max(own, 2);
      default: return own;
    }
  }

  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
    const QRect own = QProxyStyle::subElementRect(element, option, widget);
    switch (element) {
      case SE_CheckBoxIndicator: {
        // The desktop's mark in the style's own drawing, standing where the style puts it.
        if (DesktopMetrics().MaxIndicator <= 0) return own;
        QRect r(QPoint(0, 0), markSize(own.size()));
        r.moveCenter(QPoint(own.center().x(), option->rect.center().y()));
        r.moveLeft(own.left());
        return r;
      }
      case SE_CheckBoxFocusRect: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button || button->text.isEmpty()) return own;
        const QRect room = subElementRect(SE_CheckBoxContents, option, widget);
        const QRect text = option->fontMetrics.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                                            button->text);
        return text.adjusted(-2, -1, 2, 1).intersected(option->rect);
      }
      case SE_CheckBoxContents: {
        // The caption follows the mark at the desktop's spacing.
        if (!ownCheckBoxLayout()) return own;
        const QRect mark = subElementRect(SE_CheckBoxIndicator, option, widget);
        QRect r = QStyle::visualRect(option->direction, option->rect, option->rect);
        r.setLeft(QStyle::visualRect(option->direction, option->rect, mark).right() + 1 +
                  pixelMetric(PM_CheckBoxLabelSpacing, option, widget));
        return QStyle::visualRect(option->direction, option->rect, r);
      }
      case SE_ItemViewItemCheckIndicator:
        // A style that places a larger mark than it was asked for gets the smaller one,
        // centred where its own would have been, so that a check list row holds it.
        if (markSize(own.size()) != own.size()) {
          QRect r(QPoint(0, 0), markSize(own.size()));
          r.moveCenter(own.center());
          return r;
        }
        return own;
      default: return own;
    }
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    const QSize own = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The tab bar has already added the desktop's padding to the caption; a style's own,
    // wider padding would make the tab wider than the desktop's.
    if (type == CT_TabBarTab && desktopTabs()) return QSize(std::min(own.width(), contents.width()), own.height());
    return own;
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (element == CE_TabBarTabLabel && tab && tab->icon.isNull() && desktopTabs()) {
      // The caption stands in the middle of the tab in the window's text colour. A style's
      // own label keeps margins of its own inside the narrow desktop tab and would cut it.
      const bool selected = tab->state & State_Selected;
      const int shift = selected ? 0 : pixelMetric(PM_TabBarTabShiftVertical, tab, widget);
      const bool vertical = tab->shape == QTabBar::RoundedWest || tab->shape == QTabBar::RoundedEast ||
                            tab->shape == QTabBar::TriangularWest || tab->shape == QTabBar::TriangularEast;
      if (!vertical) {
        const QRect r = tab->rect.translated(0, shift);
        drawItemText(painter, r, Qt::AlignCenter | Qt::TextShowMnemonic, tab->palette, tab->state & State_Enabled,
                     tab->text, QPalette::WindowText);
        if (tab->state & State_HasFocus) {
          QStyleOptionFocusRect focus;
          focus.QStyleOption::operator=(*tab);
          focus.state &= ~State_Selected;  // a shown tab lies on the window's ground, not the selection's
          focus.rect = tab->fontMetrics.boundingRect(r, Qt::AlignCenter | Qt::TextShowMnemonic, tab->text)
                           .adjusted(-3, -1, 3, 1)
                           .intersected(tab->rect.adjusted(1, 1, -1, -1));
          drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
      }
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == CE_CheckBox && button && button->icon.isNull()) {
      // The mark in the style's drawing, the caption and the focus line laid out by the
      // toolkit, as the styles built on Qt's common style do; some styles lay them out by
      // their own, wider measures.
      QStyleOptionButton part(*button);
      part.rect = subElementRect(SE_CheckBoxIndicator, button, widget);
      drawPrimitive(PE_IndicatorCheckBox, &part, painter, widget);
      part.rect = subElementRect(SE_CheckBoxContents, button, widget);
      drawControl(CE_CheckBoxLabel, &part, painter, widget);
      if (button->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*button);
        focus.rect = subElementRect(SE_CheckBoxFocusRect, button, widget);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
      }
      return;
    }
    if (element == CE_CheckBoxLabel && button && button->icon.isNull()) {
      // Drawn in the caption's room as the desktop does; a style's own label may keep a
      // margin of its own there and cut the caption short.
      drawItemText(painter, button->rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                   button->palette, button->state & State_Enabled, button->text, QPalette::WindowText);
      return;
    }
    if (element == CE_SizeGrip && !DrawsSizeGrips()) {
      drawSizeGrip(option, painter);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control == CC_ComboBox && combo && combo->editable && m_flatShortCombos) {
      // Adwaita draws an editable combo box lower than its own minimum without frame or
      // arrow; the frame and arrow of a drop-down list keep it recognisable, and the
      // edit field paints its text over them.
      QStyleOptionComboBox list(*combo);
      list.editable = false;
      list.currentText.clear();
      if (!drawnApart(&list, painter, true, [&](QPainter* p) { QProxyStyle::drawComplexControl(control, &list, p, widget); }))
        QProxyStyle::drawComplexControl(control, &list, painter, widget);
      return;
    }
    if (drawnApart(option, painter, placeFree(control),
                   [&](QPainter* p) { QProxyStyle::drawComplexControl(control, option, p, widget); }))
      return;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == look::PE_Bevel) {
      if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) drawBevel(frame, painter);
      return;
    }
    if (element == look::PE_TrackBarThumb) {
      if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) drawThumb(slider, painter);
      return;
    }
    if (element == PE_FrameFocusRect) {
      drawFocus(option, painter);
      return;
    }
    if (element == PE_IndicatorToolBarHandle && !DrawsGrips()) {
      drawGrip(option, painter);
      return;
    }
    if (drawnApart(option, painter, placeFree(element),
                   [&](QPainter* p) { QProxyStyle::drawPrimitive(element, option, p, widget); }))
      return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

 private:
  // Draws a part into a picture of its own at the origin and puts the picture in place,
  // so that the part looks the same wherever it stands and however much of it shows.
  // Parts drawn inside such a part go straight into its picture.
  template <class Draw>
  bool drawnApart(const QStyleOption* option, QPainter* painter, bool wanted, Draw draw) const {
    if (!wanted || m_apart || option->rect.isEmpty() || !pixelAligned(painter)) return false;
    // Room for what a style draws just outside the rectangle it was given (focus rings).
    const QRect area = option->rect.adjusted(-kApartMargin, -kApartMargin, kApartMargin, kApartMargin);
    const qreal ratio = painter->device()->devicePixelRatioF();
    QPixmap picture(area.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
      QPainter p(&picture);
      p.setRenderHints(painter->renderHints());
      p.setFont(painter->font());
      p.translate(-area.topLeft());
      m_apart = true;
      draw(&p);
      m_apart = false;
    }
    painter->drawPixmap(area.topLeft(), picture);
    return true;
  }

  // Whether the style draws band grips and size grips at all (Adwaita draws neither),
  // found once by drawing each into a small transparent picture.
  bool DrawsGrips() const {
    if (m_drawsGrips < 0)
      m_drawsGrips = drewAnything(QSize(7, 20), [this](QPainter* p, QRect r) {
        QStyleOption o;
        o.rect = r;
        o.palette = QApplication::palette();
        o.state = State_Enabled | State_Horizontal;
        baseStyle()->drawPrimitive(PE_IndicatorToolBarHandle, &o, p, nullptr);
      });
    return m_drawsGrips;
  }
  bool DrawsSizeGrips() const {
    if (m_drawsSizeGrips < 0)
      m_drawsSizeGrips = drewAnything(QSize(16, 16), [this](QPainter* p, QRect r) {
        QStyleOptionSizeGrip o;
        o.rect = r;
        o.palette = QApplication::palette();
        o.state = State_Enabled;
        o.corner = Qt::BottomRightCorner;
        baseStyle()->drawControl(CE_SizeGrip, &o, p, nullptr);
      });
    return m_drawsSizeGrips;
  }

  // Whether the style draws an access key's underline now: an underlined letter drawn
  // differs from the plain one.
  bool MnemonicsShown() const {
    const QFontMetrics metrics(QApplication::font());
    const QSize size(metrics.horizontalAdvance(QLatin1Char('M')) + 2, metrics.height() + 2);
    auto draw = [&](const QString& text) {
      QImage image(size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter p(&image);
      p.setFont(QApplication::font());
      baseStyle()->drawItemText(&p, image.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                                QApplication::palette(), true, text, QPalette::WindowText);
      p.end();
      return image;
    };
    return draw(QStringLiteral("&M")) != draw(QStringLiteral("M"));
  }

  void CheckMnemonics() {
    const bool shown = MnemonicsShown();
    if (shown == m_mnemonicsShown) return;
    m_mnemonicsShown = shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible()) continue;
      window->update();
      for (QWidget* w : window->findChildren<QWidget*>()) w->update();
    }
  }

  static constexpr int kApartMargin = 3;
  QString m_key;
  bool m_flatShortCombos;
  bool m_mnemonicsShown = true;
  mutable bool m_apart = false;
  mutable int m_drawsGrips = -1, m_drawsSizeGrips = -1;
};

}  // namespace

namespace look {

QColor BevelLight(const QPalette& Palette) {
  return edge(Palette.color(QPalette::Light), Palette.color(QPalette::Window), Qt::white, 40);
}

QColor BevelDark(const QPalette& Palette) {
  return edge(Palette.color(QPalette::Dark), Palette.color(QPalette::Window), Qt::black, 64);
}

QIcon CrispIcon(const QImage& Picture, qreal Ratio) {
  QIcon icon(QPixmap::fromImage(Picture));
  if (const int scale = int(std::ceil(Ratio - 0.01)); scale > 1) {
    QPixmap big = QPixmap::fromImage(Picture.scaled(Picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    big.setDevicePixelRatio(scale);
    icon.addPixmap(big);
  }
  return icon;
}

void UpdateEdges(QWidget* Widget, const QSize& OldSize, int Width) {
  if (Width <= 0) return;
  QRegion edges;
  for (const QSize s : {OldSize, Widget->size()}) {
    edges += QRect(s.width() - Width, 0, Width, s.height());
    edges += QRect(0, s.height() - Width, s.width(), Width);
  }
  Widget->update(edges);
}

void DrawBevel(QPainter& Painter, const QWidget* Widget, const QRect& Rect, int FrameShape, bool Sunken,
               int LineWidth) {
  QStyleOptionFrame option;
  option.initFrom(Widget);
  option.rect = Rect;
  option.frameShape = QFrame::Shape(FrameShape);
  option.lineWidth = LineWidth;
  option.midLineWidth = 0;
  option.state |= Sunken ? QStyle::State_Sunken : QStyle::State_Raised;
  if (const auto* layer = dynamic_cast<const LookStyle*>(Widget->style()))
    layer->drawPrimitive(PE_Bevel, &option, &Painter, Widget);
  else
    drawBevel(&option, &Painter);  // a widget given a style of its own, outside the toolkit
}

}  // namespace look

bool UseStyle(const String& Name) {
  const auto* current = dynamic_cast<const LookStyle*>(QApplication::style());
  const QString key = !Name.isEmpty() ? Name : current ? current->Key() : QApplication::style()->name();
  QStyle* base = QStyleFactory::create(key);
  if (!base) return false;
  QApplication::setStyle(new LookStyle(base, key));
  return true;
}

String StyleName() {
  const auto* current = dynamic_cast<const LookStyle*>(QApplication::style());
  return current ? current->Key() : QApplication::style()->name();
}
