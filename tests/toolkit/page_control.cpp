// The page control keeps pictures of its pane's frame; after each change it must look
// as a page control made new in that state looks.

#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/page_control.h"

#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>

#include <functional>
#include <memory>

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

}  // namespace

class PageControlTest : public QObject {
  Q_OBJECT
 private slots:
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
};

BARDEMO_TEST_MAIN(PageControlTest)
#include "page_control.moc"
