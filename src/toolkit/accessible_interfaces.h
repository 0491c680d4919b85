#pragma once
// What a screen reader sees of the toolkit's controls. One table (in
// accessible_interfaces.cpp) says which class gets which of the toolkit's own interfaces;
// the interfaces live with their families in the accessible_*.cpp files. What the
// controls tell a reader of their changes goes through accessibility.h.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace AccessibleInterfaces {

// Puts the table before Qt's own interfaces; the application calls it once its Qt
// application object stands. Name gives the application's name, as a reader reads it.
void Install(std::function<QString()> Name);

}  // namespace AccessibleInterfaces

// One part of Owner, the Index-th. Subclasses give its text, place, role and state.
class TPartAccessible : public QAccessibleInterface {
 public:
  TPartAccessible(QWidget* Owner, int Index) : m_owner(Owner), m_index(Index) {}

  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  // Where the part stands, in Owner's coordinates; rect() maps it to the screen.
  virtual QRect LocalRect() const = 0;
  QRect rect() const override;

 protected:
  QWidget* Owner() const { return m_owner; }
  int Index() const { return m_index; }

 private:
  QPointer<QWidget> m_owner;
  int m_index;
};

// A widget whose accessible children are its parts, made on first request and kept.
class TPartsOwnerAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  ~TPartsOwnerAccessible() override;

  QAccessibleInterface* child(int Index) const override;
  int indexOfChild(const QAccessibleInterface* Child) const override;
  QAccessibleInterface* childAt(int X, int Y) const override;

 protected:
  virtual QAccessibleInterface* CreatePart(int Index) const = 0;

 private:
  mutable std::vector<QAccessible::Id> m_ids;
};

// The makers the table names, one for each class it lists, by family. Each makes the
// interface of Object, or declines (nullptr) an object of that class name that is not
// the toolkit's.
namespace AccessibleInterfaces {

using TMaker = QAccessibleInterface* (*)(QObject* Object);

// accessible_windows.cpp: the application, forms, panels and pictures.
void SetApplicationName(std::function<QString()> Name);
QAccessibleInterface* ForApplication(QObject* Object);
QAccessibleInterface* ForForm(QObject* Object);
QAccessibleInterface* ForPanel(QObject* Object);
QAccessibleInterface* ForImage(QObject* Object);

// accessible_bars.cpp: cool bars and bands, tool bars with their chevrons and buttons,
// status bars.
QAccessibleInterface* ForCoolBar(QObject* Object);
QAccessibleInterface* ForCoolBand(QObject* Object);
QAccessibleInterface* ForToolBar(QObject* Object);
QAccessibleInterface* ForChevron(QObject* Object);
QAccessibleInterface* ForToolButton(QObject* Object);
QAccessibleInterface* ForStatusBar(QObject* Object);

// accessible_controls.cpp: page tabs, progress bars, combo boxes, check lists.
QAccessibleInterface* ForTabRow(QObject* Object);
QAccessibleInterface* ForPageStack(QObject* Object);
QAccessibleInterface* ForProgressBar(QObject* Object);
QAccessibleInterface* ForComboBox(QObject* Object);
QAccessibleInterface* ForComboEdit(QObject* Object);
QAccessibleInterface* ForCheckList(QObject* Object);

// accessible_line_editor.cpp: the one-line editor.
QAccessibleInterface* ForLineEditor(QObject* Object);

}  // namespace AccessibleInterfaces
