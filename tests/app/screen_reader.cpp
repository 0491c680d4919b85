// What a screen reader finds in the window: the window itself as an active frame,
// panels as panels, no bevels or hidden picture holders, and an open menu with its
// items among the application's children.

#include "main_form.h"
#include "menus.h"
#include "test_main.h"
#include "toolkit/cool_bar.h"
#include "toolkit/forms.h"
#include "toolkit/graphics.h"
#include "toolkit/menus.h"
#include "toolkit/status_bar.h"
#include "toolkit/tool_bar.h"
#include "ui.h"

#include <QAccessible>
#include <QMenu>

namespace {

QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

QList<QObject*> accessibleChildren(QAccessibleInterface* i) {
  QList<QObject*> out;
  for (int k = 0; k < i->childCount(); ++k) out << (i->child(k) ? i->child(k)->object() : nullptr);
  return out;
}

}  // namespace

class ScreenReaderTest : public ui::MenuFormTest {
  Q_OBJECT

 private slots:
  void windowIsAnActiveFrameAndPanelsArePanels() {
    QAccessibleInterface* window = of(Form1);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), Form1->windowTitle());
    QVERIFY(window->state().active);
    QCOMPARE(of(Form1->Panel1)->role(), QAccessible::Pane);
    QCOMPARE(of(Form1->Panel3)->role(), QAccessible::Pane);
    // The spacer bevel and the hidden picture holders are not there at all; every
    // child listed finds its way back to the window.
    const QList<QObject*> listed = accessibleChildren(window);
    QVERIFY(listed.contains(Form1->CoolBar1));
    QVERIFY(listed.contains(Form1->Panel1));
    QVERIFY(listed.contains(Form1->StatusBar1));
    for (QObject* hidden : {static_cast<QObject*>(Form1->Bevel1), static_cast<QObject*>(Form1->Image1),
                            static_cast<QObject*>(Form1->Image2)})
      QVERIFY2(!listed.contains(hidden), qPrintable(hidden->objectName()));
    for (int k = 0; k < window->childCount(); ++k) QCOMPARE(window->indexOfChild(window->child(k)), k);
  }

  void openMenuIsInTheTreeWithItsItems() {
    QAccessibleInterface* app = of(qApp);
    QStringList items;
    bool listed = false;
    QAccessible::State firstState;
    ui::WhenMenuOpen([&](QMenu* m) {
      if (!m) return;
      ui::WaitForHighlight(m);
      const QList<QObject*> top = accessibleChildren(app);
      listed = top.contains(m);
      QAccessibleInterface* menu = of(m);
      for (int k = 0; k < menu->childCount(); ++k) items << menu->child(k)->text(QAccessible::Name);
      firstState = menu->child(0)->state();
      QTest::keyClick(m, Qt::Key_Escape);
    });
    const QChar typed(0x0444);
    QTest::sendKeyEvent(QTest::Click, Form1, Qt::Key(typed.toUpper().unicode()), QString(typed), Qt::AltModifier);
    QVERIFY(listed);
    QCOMPARE(items.size(), 15);
    QCOMPARE(items.first(), QString("Создать"));
    QCOMPARE(items.last(), QString("Закрыть"));
    QVERIFY(firstState.focused || firstState.selected);
    // Closed, it is gone from the application's children.
    QVERIFY(!accessibleChildren(app).contains(Form1->PopupMenu1));
  }
};

BARDEMO_TEST_MAIN(ScreenReaderTest)
#include "screen_reader.moc"
