/*
 * Turns a live widget tree into JSON and back into stock Qt widgets through two recursive walks
 * that mirror each other. On the reading side describe tags a widget by its class and goes down
 * through describeChildren; on the other side build picks the widget to make from that tag and
 * goes down through buildChildren. The key names and the positions inside the arrays are the whole
 * contract between the two, so a change on one side has to be made on the other. DescribeWindow
 * needs Form1 to exist already, and BuildPlainWindow needs a running QApplication.
 */
#pragma once
// The program's window built again from plain Qt widgets, the way a Qt programmer would
// build it: a QMainWindow whose tool bars hold the bands' controls, a QTabWidget with
// the same pages and controls at the same places, and a QStatusBar with the panels.
//
// DescribeWindow reads what Form1 shows (classes, places, texts, items, states, fonts
// and pictures) into JSON; BuildPlainWindow makes the plain window from that JSON alone,
// in a process that never builds Form1.

#include "main_form.h"
#include "toolkit/cool_bar.h"
#include "toolkit/graphics.h"
#include "toolkit/menus.h"
#include "toolkit/progress_bar.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/status_bar.h"
#include "toolkit/tool_bar.h"
#include "toolkit/tool_button.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace plain {

// A child's x and y are relative to its parent, which is what setGeometry expects when rect reads
// the four numbers back in this order.
inline QJsonArray geometry(const QWidget* w) { return {w->x(), w->y(), w->width(), w->height()}; }

// Base64 is plain ASCII, so the Latin-1 conversion loses nothing. A null image saves nothing and
// gives an empty string, which pixmap turns back into a null pixmap.
inline QString png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QString::fromLatin1(bytes.toBase64());
}

// Declared ahead because describe and describeChildren call each other.
inline QJsonObject describe(const QWidget* w);

// Keeps the order of children(), which is also the stacking order of siblings, so that overlapping
// controls are rebuilt the same way up. A widget that describe doesn't know is dropped together
// with everything inside it.
inline QJsonArray describeChildren(const QWidget* w) {
  QJsonArray kids;
  for (const QObject* c : w->children())
    if (c->isWidgetType()) {
      const QJsonObject o = describe(static_cast<const QWidget*>(c));
      if (!o.isEmpty()) kids.append(o);
    }
  return kids;
}

// The order of the tests matters, since the first cast that fits wins. QLabel and QListWidget are
// QFrames themselves, so the QFrame test has to come last or it would swallow them.
inline QJsonObject describe(const QWidget* w) {
  // isVisibleTo asks whether the widget would show if its parent did, so controls on a tab page
  // that isn't selected still count as shown.
  QJsonObject o{{"g", geometry(w)}, {"shown", w->isVisibleTo(w->parentWidget())}};
  // Written only where it differs from the application's font; build leaves the other widgets with
  // the font they inherit.
  if (w->font() != QApplication::font()) o["font"] = w->font().toString();
  if (auto* edit = qobject_cast<const TEdit*>(w)) {
    o["c"] = "edit";
    o["t"] = edit->Text();
  } else if (auto* b = qobject_cast<const QGroupBox*>(w)) {
    o["c"] = "group";
    o["t"] = b->title();
    o["kids"] = describeChildren(w);
  } else if (auto* l = qobject_cast<const QLabel*>(w)) {
    o["c"] = "label";
    o["t"] = l->text();
  } else if (auto* c = qobject_cast<const QCheckBox*>(w)) {
    o["c"] = "check";
    o["t"] = c->text();
    o["on"] = c->isChecked();
  } else if (auto* p = qobject_cast<const QPushButton*>(w)) {
    o["c"] = "button";
    o["t"] = p->text();
  } else if (auto* s = qobject_cast<const QSpinBox*>(w)) {
    o["c"] = "spin";
    o["range"] = QJsonArray{s->minimum(), s->maximum(), s->value()};
  } else if (auto* cb = qobject_cast<const QComboBox*>(w)) {
    o["c"] = "combo";
    QJsonArray items;
    for (int i = 0; i < cb->count(); ++i) items.append(cb->itemText(i));
    o["items"] = items;
    o["t"] = cb->currentText();
  } else if (auto* lw = qobject_cast<const QListWidget*>(w)) {
    o["c"] = "list";
    QJsonArray items;
    // Each item is a pair of text and tick; a partially checked item is recorded as unticked.
    for (int i = 0; i < lw->count(); ++i)
      items.append(QJsonArray{lw->item(i)->text(), lw->item(i)->checkState() == Qt::Checked});
    o["items"] = items;
  } else if (auto* sl = qobject_cast<const QSlider*>(w)) {
    o["c"] = "slider";
    // Six slots that build reads by position: minimum, maximum, value, orientation, tick interval,
    // tick position.
    o["range"] = QJsonArray{sl->minimum(), sl->maximum(), sl->value(), int(sl->orientation()), sl->tickInterval(),
                            int(sl->tickPosition())};
  } else if (auto* pb = qobject_cast<const TProgressBar*>(w)) {
    o["c"] = "progress";
    o["range"] = QJsonArray{pb->Min(), pb->Max(), pb->Position()};
  } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
    o["c"] = "edit";
    o["t"] = e->text();
  } else if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
    o["c"] = "tabs";
    QJsonArray pages;
    // Only the children of a page are described, not the page widget: its place is set by the tab
    // widget, which lays out its own pages.
    for (int i = 0; i < tabs->count(); ++i)
      pages.append(QJsonObject{{"t", tabs->tabText(i)}, {"kids", describeChildren(tabs->widget(i))}});
    o["pages"] = pages;
    o["current"] = tabs->currentIndex();
  } else if (auto* image = qobject_cast<const TImage*>(w)) {
    o["c"] = "image";
    o["png"] = png(const_cast<TImage*>(image)->Picture()->Bitmap()->Image());
  } else if (auto* f = qobject_cast<const QFrame*>(w)) {
    o["c"] = "frame";
    o["kids"] = describeChildren(f);
  } else {
    // The empty object tells describeChildren to leave this widget out.
    return {};
  }
  return o;
}

// The pictures belong to the bar, so the button gives only an index, used for both the normal and
// the hot list. With no list or a negative index there is no icon key, and BuildPlainWindow then
// leaves the button with its text.
inline QJsonObject describeButton(const TToolBar* bar, const TToolButton* b) {
  QJsonObject o{{"t", b->Caption()}, {"style", int(b->Style())}, {"on", b->Down()}};
  if (bar->Images() && b->ImageIndex() >= 0) {
    o["icon"] = png(bar->Images()->Picture(b->ImageIndex()));
    if (bar->HotImages()) o["hot"] = png(bar->HotImages()->Picture(b->ImageIndex()));
  }
  if (const TPopupMenu* menu = b->DropdownMenu()) {
    QJsonArray items;
    // An empty string stands for a separator, so an action without text would come back as a
    // separator too.
    for (const QAction* a : menu->actions()) items.append(a->isSeparator() ? QString() : a->text());
    o["menu"] = items;
  }
  return o;
}

// Form1 as JSON: the window, the bands in the bar's order with their controls, the
// page area and the status panels.
inline QByteArray DescribeWindow() {
  QJsonObject window{{"title", Form1->windowTitle()},
                     {"size", QJsonArray{Form1->width(), Form1->height()}},
                     {"font", QApplication::font().toString()}};
  QJsonArray bands;
  TCoolBar* bar = Form1->CoolBar1;
  for (int i = 0; i < bar->Bands().Count(); ++i) {
    const TCoolBand* band = bar->Bands()[i];
    // A band breaks the line when its row differs from that of the band before it: rows 0, 0, 1
    // give false, false, true. The first band never does.
    QJsonObject o{{"break", i > 0 && bar->RowOf(band) != bar->RowOf(bar->Bands()[i - 1])}, {"t", band->Text()}};
    // Null when the band holds no control or one that isn't a QWidget; such a band keeps just its
    // break and text.
    QWidget* control = dynamic_cast<QWidget*>(band->Control());
    if (auto* tools = qobject_cast<TToolBar*>(control)) {
      o["captions"] = tools->ShowCaptions();
      QJsonArray buttons;
      for (int b = 0; b < tools->ButtonCount(); ++b) buttons.append(describeButton(tools, tools->Buttons(b)));
      o["buttons"] = buttons;
    } else if (control) {
      o["control"] = describe(control);
    }
    bands.append(o);
  }
  window["bands"] = bands;
  window["page"] = describe(Form1->Panel1);
  QJsonArray panels;
  for (int i = 0; i < Form1->StatusBar1->Panels().Count(); ++i)
    panels.append(QJsonArray{Form1->StatusBar1->Panels()[i]->Text(), Form1->StatusBar1->Panels()[i]->Width()});
  window["panels"] = panels;
  // The status bar writes its panels in a font of its own.
  window["panelFont"] = Form1->StatusBar1->font().toString();
  QJsonArray images;
  for (const TImage* image : {Form1->Image1, Form1->Image2}) images.append(describe(image));
  window["images"] = images;
  return QJsonDocument(window).toJson(QJsonDocument::Compact);
}

inline QPixmap pixmap(const QJsonValue& v) {
  QPixmap p;
  p.loadFromData(QByteArray::fromBase64(v.toString().toLatin1()), "PNG");
  return p;
}

// Missing entries read as 0, so an object without geometry gives an empty rectangle at 0, 0.
inline QRect rect(const QJsonValue& v) {
  const QJsonArray g = v.toArray();
  return QRect(g[0].toInt(), g[1].toInt(), g[2].toInt(), g[3].toInt());
}

inline void build(const QJsonObject& o, QWidget* parent);

inline void buildChildren(const QJsonArray& kids, QWidget* parent) {
  for (const QJsonValue& k : kids) build(k.toObject(), parent);
}

// Makes one widget, owned by parent, and places it by its recorded geometry without a layout. An
// unknown tag makes nothing, so callers can't count on a child being there afterwards.
inline void build(const QJsonObject& o, QWidget* parent) {
  const QString c = o["c"].toString();
  const QString t = o["t"].toString();
  const QJsonArray range = o["range"].toArray();
  QWidget* w = nullptr;
  if (c == "group") {
    w = new QGroupBox(t, parent);
    buildChildren(o["kids"].toArray(), w);
  } else if (c == "label") {
    w = new QLabel(t, parent);
  } else if (c == "check") {
    auto* b = new QCheckBox(t, parent);
    b->setChecked(o["on"].toBool());
    w = b;
  } else if (c == "button") {
    w = new QPushButton(t, parent);
  } else if (c == "spin") {
    auto* s = new QSpinBox(parent);
    // The range goes first, because a new spin box runs from 0 to 99 and would cut a value of 150
    // down to 99.
    s->setRange(range[0].toInt(), range[1].toInt());
    s->setValue(range[2].toInt());
    w = s;
  } else if (c == "combo") {
    auto* cb = new QComboBox(parent);
    // setEditText works only on an editable box. It also has to follow the items, since adding the
    // first one to an empty box selects it and replaces the text.
    cb->setEditable(true);
    for (const QJsonValue& i : o["items"].toArray()) cb->addItem(i.toString());
    cb->setEditText(t);
    w = cb;
  } else if (c == "list") {
    auto* l = new QListWidget(parent);
    for (const QJsonValue& i : o["items"].toArray()) {
      // Passing the list to the constructor appends the item and hands over its ownership.
      auto* item = new QListWidgetItem(i.toArray()[0].toString(), l);
      item->setCheckState(i.toArray()[1].toBool() ? Qt::Checked : Qt::Unchecked);
    }
    w = l;
  } else if (c == "slider") {
    auto* s = new QSlider(Qt::Orientation(range[3].toInt()), parent);
    s->setRange(range[0].toInt(), range[1].toInt());
    s->setValue(range[2].toInt());
    s->setTickInterval(range[4].toInt());
    s->setTickPosition(QSlider::TickPosition(range[5].toInt()));
    w = s;
  } else if (c == "progress") {
    auto* p = new QProgressBar(parent);
    p->setRange(range[0].toInt(), range[1].toInt());
    p->setValue(range[2].toInt());
    p->setTextVisible(false);
    w = p;
  } else if (c == "edit") {
    w = new QLineEdit(t, parent);
  } else if (c == "tabs") {
    auto* tabs = new QTabWidget(parent);
    for (const QJsonValue& p : o["pages"].toArray()) {
      // Made without a parent, as addTab takes the page over.
      auto* page = new QWidget;
      buildChildren(p["kids"].toArray(), page);
      tabs->addTab(page, p["t"].toString());
    }
    // Set after the pages exist; an index without a page would be ignored.
    tabs->setCurrentIndex(o["current"].toInt());
    w = tabs;
  } else if (c == "image") {
    auto* l = new QLabel(parent);
    l->setPixmap(pixmap(o["png"]));
    w = l;
  } else if (c == "frame") {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    buildChildren(o["kids"].toArray(), f);
    w = f;
  } else {
    return;
  }
  w->setGeometry(rect(o["g"]));
  if (o.contains("font")) {
    QFont font;
    font.fromString(o["font"].toString());
    w->setFont(font);
  }
  if (!o["shown"].toBool()) w->hide();
}

// The window that Description describes, with its clock running as the program's does.
inline QMainWindow* BuildPlainWindow(const QByteArray& Description) {
  const QJsonObject d = QJsonDocument::fromJson(Description).object();
  QFont font;
  font.fromString(d["font"].toString());
  // Set before any widget is made, because describe left out the fonts equal to this one.
  QApplication::setFont(font);
  auto* window = new QMainWindow;
  window->setWindowTitle(d["title"].toString());
  const QJsonArray size = d["size"].toArray();
  window->resize(size[0].toInt(), size[1].toInt());
  for (const QJsonValue& v : d["bands"].toArray()) {
    const QJsonObject band = v.toObject();
    if (band["break"].toBool()) window->addToolBarBreak();
    QToolBar* bar = window->addToolBar(band["t"].toString());
    if (!band["t"].toString().isEmpty()) bar->addWidget(new QLabel(band["t"].toString()));
    for (const QJsonValue& b : band["buttons"].toArray()) {
      const QJsonObject button = b.toObject();
      const int style = button["style"].toInt();
      if (style == tbsSeparator || style == tbsDivider) {
        bar->addSeparator();
        continue;
      }
      auto* tool = new QToolButton;
      tool->setAutoRaise(true);
      tool->setText(button["t"].toString());
      if (button.contains("icon")) {
        QIcon icon(pixmap(button["icon"]));
        // An auto-raise button draws the Active picture while the pointer is over it.
        if (button.contains("hot")) icon.addPixmap(pixmap(button["hot"]), QIcon::Active);
        tool->setIcon(icon);
        tool->setToolButtonStyle(band["captions"].toBool() ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
      }
      // Has to precede setChecked, which does nothing on a button that isn't checkable.
      tool->setCheckable(style == tbsCheck);
      tool->setChecked(button["on"].toBool());
      if (button.contains("menu")) {
        // setMenu doesn't take ownership, so the button is made the menu's parent.
        auto* menu = new QMenu(tool);
        for (const QJsonValue& item : button["menu"].toArray())
          item.toString().isEmpty() ? menu->addSeparator() : menu->addAction(item.toString());
        tool->setMenu(menu);
        tool->setPopupMode(style == tbsDropDown ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
      }
      bar->addWidget(tool);
    }
    if (band.contains("control")) {
      // build returns nothing, so the control is fetched back from a temporary parent. It must be
      // detached before the holder is deleted, or it would be destroyed with it.
      auto* holder = new QWidget;
      build(band["control"].toObject(), holder);
      if (QWidget* control = holder->findChild<QWidget*>()) {
        control->setParent(nullptr);
        bar->addWidget(control);
      }
      delete holder;
    }
  }
  auto* central = new QWidget;
  build(d["page"].toObject(), central);
  // The built page replaces its temporary parent as central widget; if build made nothing, the
  // empty widget stays.
  if (auto* page = central->findChild<QWidget*>(); page && page->parentWidget() == central) {
    page->setParent(nullptr);
    delete central;
    central = page;
  }
  window->setCentralWidget(central);
  // The pictures that the cool bar page hands to the bar lie under the page area.
  for (const QJsonValue& v : d["images"].toArray()) build(v.toObject(), window);
  // Only the pictures are direct child labels of the window here; those in the tool bars and the
  // page have other parents and keep their order.
  for (QLabel* image : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) image->lower();
  QLabel* clock = nullptr;
  const QJsonArray panels = d["panels"].toArray();
  if (d.contains("panelFont")) {
    QFont panelFont;
    panelFont.fromString(d["panelFont"].toString());
    window->statusBar()->setFont(panelFont);
  }
  for (int i = 0; i < panels.size(); ++i) {
    auto* panel = new QLabel(panels[i].toArray()[0].toString());
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // A positive width is fixed with stretch 0; a panel of width 0 or less gets stretch 1 and
    // shares the space left over.
    if (panels[i].toArray()[1].toInt() > 0) panel->setFixedWidth(panels[i].toArray()[1].toInt());
    window->statusBar()->addWidget(panel, panels[i].toArray()[1].toInt() > 0 ? 0 : 1);
    if (i == 1) clock = panel;
  }
  if (clock) {
    // The second panel is the clock, and with fewer than two panels no timer is made. The window
    // owns the timer, and until the first tick a second later the panel shows its recorded text.
    auto* timer = new QTimer(window);
    QObject::connect(timer, &QTimer::timeout, clock,
                     [clock] { clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); });
    timer->start(1000);
  }
  return window;
}

}  // namespace plain
