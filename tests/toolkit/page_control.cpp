// The page control keeps pictures of its pane's frame; after each change it must look
// as a page control made new in that state looks. Its tab row ends where a control
// stacked in front of it begins, however wide the captions.

#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/page_control.h"
#include "toolkit/std_ctrls.h"
#include "toolkit/track_bar.h"

#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Change = std::function<void(TPageControl*)>;

struct Pages {
  TForm form;
  TPageControl* pages = Create<TPageControl>(&form, "Pages", {.Left = 4, .Top = 4, .Width = 300, .Height = 160});
  Pages() {
    form.SetClientSize(320, 180);
    Create<TTabSheet>(pages, "P0", {.Caption = "First"});
    Create<TTabSheet>(pages, "P1", {.Caption = "Second page"});
    // Only the last window shown gets the focus, and a focused tab shows a focus line:
    // the windows compared here must not differ in that.
    pages->findChild<QTabBar*>()->setFocusPolicy(Qt::NoFocus);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }
  QImage Drawn() const { return pages->grab().toImage(); }
};

// The desktop's narrow tabs, which a program whose tab row counts on them gives the
// toolkit; the toolkit's defaults come back after.
struct DesktopTabs {
  DesktopTabs() { Application->SetMetrics({.TabPadding = 12}); }
  ~DesktopTabs() { Application->SetMetrics({}); }
};

// Five pages with the desktop's tabs and a switcher over the free end of their tab row,
// as a window stores them: the switcher made after the page control, so it lies in front.
struct Switched {
  DesktopTabs tabs;
  TForm form;
  TTrackBar* behind = nullptr;
  TPageControl* pages;
  TTrackBar* switcher;
  Switched(const QStringList& Captions, bool SwitcherBehind = false) {
    form.SetClientSize(420, 180);
    if (SwitcherBehind) behind = Create<TTrackBar>(&form, "Behind", {.Left = 200, .Top = -1, .Width = 65, .Height = 27});
    pages = Create<TPageControl>(&form, "Pages", {.Width = 420, .Height = 180});
    pages->SetTabHeight(25);
    for (const QString& caption : Captions) Create<TTabSheet>(pages, "Sheet", {.Caption = caption});
    switcher = SwitcherBehind ? behind
                              : Create<TTrackBar>(&form, "Switcher", {.Left = 200, .Top = -1, .Width = 65, .Height = 27});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }
  QTabBar* Tabs() const { return pages->findChild<QTabBar*>(); }
  // Where a tab shows, in the form.
  QRect Tab(int Index) const {
    QTabBar* tabs = Tabs();
    return QRect(tabs->mapTo(&form, tabs->tabRect(Index).topLeft()), tabs->tabRect(Index).size()) &
           QRect(tabs->mapTo(&form, QPoint(0, 0)), tabs->size());
  }
};

// A window built as a program builds it, with a label on the page it does not show.
struct Built : TForm {
  TPageControl* pages = Create<TPageControl>(this, "Pages", {.Width = 300, .Height = 160});
  TTabSheet* shown = Create<TTabSheet>(pages, "Shown", {.Caption = "First"});
  TTabSheet* other = Create<TTabSheet>(pages, "Other", {.Caption = "Second"});
  TLabel* label = Create<TLabel>(other, "Label", {.Left = 200, .Top = 8, .Width = 20, .Height = 13,
                                                   .Caption = "A caption far wider than its stored size"});
  Built() { SetClientSize(320, 180); }
};

}  // namespace

class PageControlTest : public QObject {
  Q_OBJECT
 private slots:
  // A label on a page not yet shown measures itself when it is shown; a size hint of the
  // page before then takes it as it will be shown.
  void hiddenPageIsMeasuredAsItWillBeShown() {
    Built* form = nullptr;
    Application->CreateForm(form);
    std::unique_ptr<Built> owner(form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QSize before = form->other->sizeHint();
    form->other->Show();
    QTRY_VERIFY(form->label->isVisible());
    QVERIFY(form->label->width() > 20);
    QCOMPARE(before, form->other->sizeHint());
  }

  void drawnAsNewAfterAChange_data() {
    QTest::addColumn<Change>("change");  // drawn after each step
    QTest::addColumn<Change>("state");   // the state it ends in, given to a new control
    QTest::addColumn<bool>("shows");     // whether the control then looks other than before
    const Change lower = [](TPageControl* p) { p->resize(300, 120); };
    QTest::newRow("lower") << lower << lower << true;
    QTest::newRow("lower and back") << Change([](TPageControl* p) {
      p->resize(300, 120);
      p->grab();
      p->resize(300, 160);
    }) << Change([](TPageControl*) {}) << false;
    QTest::newRow("three heights") << Change([](TPageControl* p) {
      for (int h : {120, 140, 100}) {
        p->resize(300, h);
        p->grab();
      }
    }) << Change([](TPageControl* p) { p->resize(300, 100); }) << true;
    const Change other = [](TPageControl* p) { p->SetActivePage(p->Pages(1)); };
    QTest::newRow("other page") << other << other << true;
    const Change palette = [](TPageControl* p) {
      QPalette palette = p->palette();
      for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Dark,
                                       QPalette::Mid, QPalette::Shadow, QPalette::Light})
        palette.setColor(role, Qt::darkCyan);
      p->setPalette(palette);
    };
    QTest::newRow("palette") << palette << palette << true;
    const Change style = [](TPageControl* p) {
      static const std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
      p->setStyle(windows.get());
    };
    QTest::newRow("style") << style << style << true;
  }
  void drawnAsNewAfterAChange() {
    QFETCH(Change, change);
    QFETCH(Change, state);
    QFETCH(bool, shows);
    Pages before, changed, fresh;
    changed.Drawn();
    change(changed.pages);
    state(fresh.pages);
    const QImage drawn = changed.Drawn();
    QCOMPARE(drawn, fresh.Drawn());
    QCOMPARE(drawn != before.Drawn(), shows);
  }

  void tabRowEndsWhereAControlInFrontBegins_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("fit");  // whether the captions fit in front of the switcher
    const QStringList wide = {"Первая страница", "Вторая страница", "Третья страница", "Четвёртая", "Пятая страница"};
    QTest::newRow("captions that fit") << QStringList{"One", "Two", "Three", "Four", "Five"} << true;
    QTest::newRow("captions too wide") << wide << false;
    QTest::newRow("one caption far too wide") << QStringList{"A", QString(60, QChar('W')), "C"} << false;
  }
  void tabRowEndsWhereAControlInFrontBegins() {
    QFETCH(QStringList, captions);
    QFETCH(bool, fit);
    Switched w(captions);
    QTabBar* tabs = w.Tabs();
    const QRect switcher = w.switcher->geometry();
    const QRect row(tabs->mapTo(&w.form, QPoint(0, 0)), tabs->size());
    QVERIFY2(row.right() < switcher.left(),
             qPrintable(QString("the tab row ends at %1, the switcher begins at %2").arg(row.right()).arg(switcher.left())));
    // Captions stay whole; a row too short for them scrolls.
    for (int i = 0; i < captions.size(); ++i)
      QVERIFY(tabs->tabRect(i).width() > tabs->fontMetrics().horizontalAdvance(captions[i]));
    QCOMPARE(tabs->tabRect(int(captions.size()) - 1).right() < tabs->width(), fit);
    // Every tab can be reached with its row's arrows and clicked.
    QToolButton* forward = nullptr;
    for (QToolButton* b : tabs->findChildren<QToolButton*>())
      if (b->arrowType() == (tabs->layoutDirection() == Qt::RightToLeft ? Qt::LeftArrow : Qt::RightArrow)) forward = b;
    for (int i = 0; i < captions.size(); ++i) {
      for (int n = 0; n < 20 && !row.contains(w.Tab(i).center()) && forward && forward->isVisible(); ++n)
        QTest::mouseClick(forward, Qt::LeftButton);
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->mapFrom(&w.form, w.Tab(i).center()));
      QCOMPARE(w.pages->ActivePageIndex(), i);
      QVERIFY(!w.Tab(i).intersects(switcher));
    }
  }

  void tabRowFollowsTheControlInFront() {
    const QStringList wide = {"Первая страница", "Вторая страница", "Третья страница", "Четвёртая", "Пятая страница"};
    Switched w(wide);
    auto rowEnd = [&w] { return w.Tabs()->mapTo(&w.form, QPoint(w.Tabs()->width() - 1, 0)).x(); };
    QVERIFY(rowEnd() < 200);
    // Moved further right, it leaves more room; hidden, it leaves the whole row.
    w.switcher->move(300, -1);
    QTRY_VERIFY(rowEnd() >= 200 && rowEnd() < 300);
    w.switcher->hide();
    QTRY_VERIFY(rowEnd() >= 300);
    w.switcher->show();
    QTRY_VERIFY(rowEnd() < 300);
    // A control stacked behind the page control is covered by the tabs, not in their way.
    Switched under(wide, true);
    QVERIFY(under.Tabs()->mapTo(&under.form, QPoint(under.Tabs()->width() - 1, 0)).x() >= 200);
  }
};

BARDEMO_TEST_MAIN(PageControlTest)
#include "page_control.moc"
