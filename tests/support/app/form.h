#pragma once
// Driving the program's window, Form1, as a person does: opened as the program opens
// it, its pages shown by their tabs.

#include <QObject>

#include <optional>

#include "menus.h"

class TForm1;

namespace ui {

// Creates Form1 as the program does, with its desktop's measures and its title, shows
// it and waits until it is on screen.
TForm1* OpenForm();
// Closes and destroys Form1.
void CloseForm();

// Clicks the tab of page Index as a person does, and checks that the page is shown.
void ShowPage(int Index);

// The base of a test of Form1 that opens menus: each test function gets Form1 opened
// as the program does and a MenuGuard, and Form1 is closed after it.
class MenuFormTest : public QObject {
  Q_OBJECT
 protected slots:
  void init();
  void cleanup();

 private:
  std::optional<MenuGuard> m_guard;
};

}  // namespace ui
