// Pop-up menus: items and separators, and the status text that follows the highlighted
// item into the current hint while a menu is open.

#include "menus.h"
#include "test_main.h"
#include "toolkit/application.h"
#include "toolkit/forms.h"
#include "toolkit/menus.h"
#include "ui.h"

#include <QMenu>

namespace {

struct Recorder : THintDisplay {
  QStringList shown;
  bool AutoHint() const override { return true; }
  void DisplayHint(const String& Hint) override { shown << Hint; }
};

}  // namespace

class MenusTest : public QObject {
  Q_OBJECT
 private slots:
  void itemsAndSeparators() {
    TForm form;
    auto* menu = Create<TPopupMenu>(&form, "Menu");
    for (const char* caption : {"Первый", "-", "Второй"}) Create<TMenuItem>(menu, "Item")->SetCaption(caption);
    QCOMPARE(menu->Count(), 3);
    QCOMPARE(menu->Items(1)->Caption(), QString("-"));
    QVERIFY(menu->Items(1)->isSeparator());
    // A separator draws as a plain line, not as a titled section.
    QCOMPARE(menu->Items(1)->text(), QString());
    QVERIFY_THROWS_EXCEPTION(EIndexError, menu->Items(-1));
    QVERIFY_THROWS_EXCEPTION(EIndexError, menu->Items(3));
    menu->Items(1)->SetCaption("Снова пункт");
    QVERIFY(!menu->Items(1)->isSeparator());
  }

  void highlightedItemIsTheCurrentHint() {
    TForm form;
    form.resize(300, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* menu = Create<TPopupMenu>(&form, "Menu");
    struct Row {
      const char* caption;
      const char* hint;
    };
    const Row rows[] = {{"С подсказкой", "Совет|Строка состояния"}, {"-", ""}, {"Без подсказки", ""},
                        {"Только совет", "Совет|"}};
    for (const Row& r : rows) {
      auto* item = Create<TMenuItem>(menu, "Item");
      item->SetCaption(r.caption);
      item->SetHint(r.hint);
    }
    Recorder recorder;
    Application->AddHintDisplay(&recorder);
    QStringList seen;
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      for (int i : {0, 1, 0, 2, 3}) {
        ui::Highlight(m, menu->Items(i));
        seen << Application->Hint();
      }
      m->close();
    });
    ui::MenuGuard guard;
    menu->Popup(form.mapToGlobal(QPoint(10, 10)).x(), form.mapToGlobal(QPoint(10, 10)).y());
    Application->RemoveHintDisplay(&recorder);
    // Separator and an item without hint give the empty status text; only changes are shown.
    QCOMPARE(seen, QStringList({"Строка состояния", "", "Строка состояния", "", ""}));
    QVERIFY(recorder.shown.contains("Строка состояния"));
    for (int i = 1; i < recorder.shown.size(); ++i) QVERIFY(recorder.shown[i] != recorder.shown[i - 1]);
  }
};

BARDEMO_TEST_MAIN(MenusTest)
#include "menus.moc"
