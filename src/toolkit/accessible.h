#pragma once
// Accessible interfaces for parts that a widget draws itself (status panels, tabs,
// bands): a screen reader sees each part as a child of the widget.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <vector>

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

// Tells a screen reader that a part of Widget changed.
void NotifyPartChanged(QWidget* Widget, int Index, QAccessible::Event Event);

// Tells a screen reader Message at once, as a notification of Window: news that no move
// of the focus carries, such as where a band moved by keys now stands.
void Announce(QWidget* Window, const QString& Message);
