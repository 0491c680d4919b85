#include "form.h"

#include "main_form.h"
#include "toolkit/application.h"
#include "toolkit/page_control.h"
#include "ui.h"

#include <QApplication>
#include <QTabBar>
#include <QtTest>

namespace ui {

TForm1* OpenForm() {
  Application->SetMetrics(StoredMetrics);
  Application->SetTitle("TCoolBar/TToolBar/TStatusBar - демонстрационная программа");
  Application->CreateForm(Form1);
  Form1->Show();
  if (!QTest::qWaitForWindowExposed(Form1)) qWarning("Form1 was not exposed");
  Form1->activateWindow();
  // Tooltips show only in the active window.
  if (!QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }, 2000))
    qWarning("Form1 did not become active");
  return Form1;
}

void CloseForm() {
  delete Form1;
  Form1 = nullptr;
  // Move the pointer off any window, so that the next form starts with an empty hint.
  QCursor::setPos(-100, -100);
  Idle(5);
}

void ShowPage(int Index) {
  QTabBar* tabs = Form1->PageControl1->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Index).center());
  QCOMPARE(Form1->PageControl1->ActivePageIndex(), Index);
}

void MenuFormTest::init() {
  OpenForm();
  m_guard.emplace();
}

void MenuFormTest::cleanup() {
  m_guard.reset();
  CloseForm();
}

}  // namespace ui
