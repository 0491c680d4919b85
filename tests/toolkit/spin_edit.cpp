// The spin editor: values set from code are clamped first, OnChange follows the shown
// value, and with the editor disabled the number only steps, one unit at a time.

#include "editors.h"
#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/spin_edit.h"


namespace {

// Shows a spin editor with range 1 to 100, value 10 and typing switched off; each test starts from
// there, changes the value by code, key, button or typing, and compares the value and the number
// of OnChange calls.
struct Fixture {
  TForm form;
  TSpinEdit* spin;
  int changes = 0;
  Fixture() {
    spin = Create<TSpinEdit>(&form, "Spin", {.Left = 10, .Top = 10, .Width = 50, .Height = 22});
    spin->SetMinValue(1);
    spin->SetMaxValue(100);
    spin->SetValue(10);
    spin->SetEditorEnabled(false);
    // Assigned after the starting values, so setting those does not count.
    spin->OnChange = [this](TObject*) { ++changes; };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    spin->setFocus();
  }
};

}  // namespace

class SpinEditTest : public QObject {
  Q_OBJECT
 private slots:
  void valueFromCodeIsClampedAndRaisesOnlyOnChange_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("changes");
    QTest::newRow("inside") << 50 << 50 << 1;
    QTest::newRow("same") << 10 << 10 << 0;
    QTest::newRow("below") << -5 << 1 << 1;
    QTest::newRow("above") << 1000 << 100 << 1;
    // The smallest int is clamped to 1 like any other value below the range.
    QTest::newRow("extreme") << std::numeric_limits<int>::min() << 1 << 1;
  }
  void valueFromCodeIsClampedAndRaisesOnlyOnChange() {
    QFETCH(int, value);
    QFETCH(int, shown);
    QFETCH(int, changes);
    Fixture f;
    f.spin->SetValue(value);
    QCOMPARE(f.spin->Value(), shown);
    QCOMPARE(f.spin->text(), QString::number(shown));
    QCOMPARE(f.changes, changes);
    // For 1000 the editor shows 100, so the new value has to be clamped before it is compared; the
    // raw 1000 would differ from 100 and raise OnChange again.
    f.spin->SetValue(value);  // the same again shows nothing new
    QCOMPARE(f.changes, changes);
  }

  void narrowerRangeClampsTheShownValue() {
    Fixture f;
    // No value is set here: the new Max alone takes 10 down to 5 and raises OnChange once.
    f.spin->SetMaxValue(5);
    QCOMPARE(f.spin->Value(), 5);
    QCOMPARE(f.changes, 1);
  }

  void keysAndButtonsStepOneUnit_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::newRow("Up") << int(Qt::Key_Up) << 11;
    QTest::newRow("Down") << int(Qt::Key_Down) << 9;
    // A plain QSpinBox moves ten steps on Page Up and Page Down; here 10 goes to 11 or 9.
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 11;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 9;
    QTest::newRow("a digit") << int(Qt::Key_5) << 10;
  }
  void keysAndButtonsStepOneUnit() {
    QFETCH(int, key);
    QFETCH(int, value);
    Fixture f;
    QTest::keyClick(f.spin, Qt::Key(key));
    QCOMPARE(f.spin->Value(), value);
    // The digit leaves 10 standing and so must not raise OnChange.
    QCOMPARE(f.changes, value == 10 ? 0 : 1);
  }

  void buttonsStepWithinTheRange() {
    Fixture f;
    ui::ClickSpinButton(f.spin, true);
    QCOMPARE(f.spin->Value(), 11);
    ui::ClickSpinButton(f.spin, false);
    ui::ClickSpinButton(f.spin, false);
    QCOMPARE(f.spin->Value(), 9);
    f.spin->SetValue(100);
    // Reaching 100 raised OnChange, so the count starts again before the step that has nowhere to
    // go.
    f.changes = 0;
    QTest::keyClick(f.spin, Qt::Key_Up);
    QCOMPARE(f.spin->Value(), 100);
    QCOMPARE(f.changes, 0);
  }

  void typingWorksOnlyWithTheEditorEnabled() {
    Fixture f;
    QVERIFY(!f.spin->EditorEnabled());
    f.spin->selectAll();
    // Typed over the selection and confirmed with Return, this would make 42 if typing were let
    // through. The same keys are sent again below, so the setting is the one difference.
    QTest::keyClicks(f.spin, "42");
    QTest::keyClick(f.spin, Qt::Key_Return);
    QCOMPARE(f.spin->Value(), 10);
    f.spin->SetEditorEnabled(true);
    f.spin->selectAll();
    QTest::keyClicks(f.spin, "42");
    QTest::keyClick(f.spin, Qt::Key_Return);
    QCOMPARE(f.spin->Value(), 42);
  }
};

BARDEMO_TEST_MAIN(SpinEditTest)
#include "spin_edit.moc"
