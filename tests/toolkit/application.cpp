// The application object's rules: an exception that escapes an event handler is shown
// in a message box captioned with the title, and the program goes on.

#include "test_main.h"
#include "toolkit/forms.h"
#include "toolkit/std_ctrls.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <stdexcept>

class ApplicationTest : public QObject {
  Q_OBJECT
 private slots:
  void exceptionFromAHandlerIsShownAndTheProgramGoesOn() {
    TForm form;
    auto* button = Create<TButton>(&form, "Button", {.Left = 8, .Top = 8, .Width = 75, .Height = 25, .Caption = "Go"});
    int clicks = 0;
    button->OnClick = [&](TObject*) {
      ++clicks;
      throw std::runtime_error("Значение вне диапазона");
    };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QString title, text;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      title = box->windowTitle();
      text = box->text();
      box->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(title, Application->Title());
    QCOMPARE(text, QString("Значение вне диапазона"));

    // The next event is handled as usual.
    QStringList caught;
    Application->OnException = [&](const std::exception& e) { caught << QString::fromUtf8(e.what()); };
    QTest::mouseClick(button, Qt::LeftButton);
    Application->OnException = nullptr;
    QCOMPARE(clicks, 2);
    QCOMPARE(caught, QStringList({"Значение вне диапазона"}));
  }
};

BARDEMO_TEST_MAIN(ApplicationTest)
#include "application.moc"
