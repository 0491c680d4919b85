// Alt with a letter is a command key in every edit of the window: the access keys of
// the menu tool bar open their menus, any other letter types nothing.

#include "form.h"
#include "main_form.h"
#include "menus.h"
#include "test_main.h"
#include "toolkit/menus.h"
#include "toolkit/page_control.h"
#include "toolkit/spin_edit.h"
#include "toolkit/status_bar.h"
#include "toolkit/std_ctrls.h"
#include "ui.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>

namespace {

// What the edit shows, whichever kind it is.
QString shown(QWidget* w) {
  if (auto* e = qobject_cast<TEdit*>(w)) return e->Text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* s = qobject_cast<QSpinBox*>(w)) return s->text();
  return "?";
}

// Alt+е, Alt+a, Alt+f, Alt+g, Alt+1 as the keyboard gives them, to the focused widget.
void altLetters() {
  for (QChar c : QString::fromUtf8("еafg1")) {
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()), QString(c),
                        Qt::AltModifier);
  }
}

}  // namespace

class AltKeysTest : public ui::MenuFormTest {
  Q_OBJECT
 private slots:
  void altLetterTypesNothingInTheAddressEdit() {
    Form1->Edit1->setFocus();
    QTest::keyClick(Form1->Edit1, Qt::Key_End);
    altLetters();
    QCOMPARE(Form1->Edit1->Text(), QString("about:blank"));
    QCOMPARE(Form1->StatusBar1->Panels()[1]->Text(), QString("about:blank"));
    // The same letters without Alt are typed, so the keys did reach the edit.
    QTest::keyClicks(QApplication::focusWidget(), "afg");
    QCOMPARE(Form1->Edit1->Text(), QString("about:blankafg"));
    QCOMPARE(Form1->StatusBar1->Panels()[1]->Text(), QString("about:blankafg"));
  }

  // Every editable control on every page: the combo boxes that take typed text and
  // the spin editors.
  void altLetterTypesNothingInAnyEditOfThePages() {
    int checked = 0;
    for (int page = 0; page < Form1->PageControl1->PageCount(); ++page) {
      ui::ShowPage(page);
      QList<QWidget*> edits;
      for (auto* c : Form1->PageControl1->Pages(page)->findChildren<TComboBox*>())
        if (c->Style() == csDropDown && c->isVisible()) edits << c;
      for (auto* s : Form1->PageControl1->Pages(page)->findChildren<TSpinEdit*>())
        if (s->isVisible()) edits << s;
      for (QWidget* w : edits) {
        w->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w);
        const QString before = shown(w);
        altLetters();
        QVERIFY2(shown(w) == before, qPrintable(w->objectName() + ": " + shown(w)));
        ++checked;
      }
    }
    QVERIFY(checked >= 10);
  }

  // Alt with an access key still opens its menu while an edit has the focus.
  void accessKeyStillOpensItsMenuFromTheEdit() {
    Form1->Edit1->setFocus();
    QMenu* seen = nullptr;
    ui::WhenMenuOpen([&](QMenu* m) {
      seen = m;
      if (m) QTest::keyClick(m, Qt::Key_Escape);
    });
    QTest::sendKeyEvent(QTest::Click, Form1->Edit1, Qt::Key(0x0425), QString(QChar(0x0445)), Qt::AltModifier);
    QVERIFY(seen);
    QCOMPARE(seen, Form1->PopupMenu4);
    QCOMPARE(Form1->Edit1->Text(), QString("about:blank"));
  }
};

BARDEMO_TEST_MAIN(AltKeysTest)
#include "alt_keys.moc"
