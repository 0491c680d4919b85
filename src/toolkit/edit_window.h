#pragma once
// A one-line edit keeps its whole text, however long, but Qt lays out and paints the
// whole text of a QLineEdit on every change: a megabyte costs a fifth of a second a
// keystroke. Past a limit the line edit therefore holds only a window of the text
// around the cursor, moved along as the cursor nears its ends; whole-text commands
// (select all, paste, Home, End, copy and cut of a selection wider than the window)
// act on the whole text.

#include <QObject>
#include <QPoint>
#include <QString>

class QLineEdit;

class EditTextWindow : public QObject {
  Q_OBJECT
 public:
  // Texts longer than this are windowed; the window holds about Window characters.
  static constexpr int Limit = 16384;
  static constexpr int Window = 4096;

  explicit EditTextWindow(QLineEdit* Edit);

  QString Text() const;
  // A new text from code; an equal text changes nothing.
  void SetText(const QString& Value);
  // Where the window starts in the whole text (0 when the edit holds all of it).
  int Offset() const { return m_windowed ? m_offset : 0; }
  bool Windowed() const { return m_windowed; }

 signals:
  // The whole text changed, by the user or by code.
  void Changed();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void EditChanged(const QString& Shown);
  void CursorMoved();
  // Replaces the selection (the whole-text one, or the edit's) with Value.
  void Replace(const QString& Value);
  // Shows the window that holds Cursor, with the selection from Anchor when it fits.
  void Show(int Cursor, int Anchor);
  // Leaves the window: the edit holds the whole text again, which is short enough.
  void ShowWhole(const QString& All, int Cursor);
  void SelectWhole(int Cursor, int Anchor);
  void ContextMenu(QPoint Pos);
  std::pair<int, int> Selection() const;

  QLineEdit* m_edit;
  QString m_text;  // the whole text while windowed
  bool m_windowed = false;
  int m_offset = 0;
  int m_shown = 0;  // characters in the window
  bool m_internal = false;
  // A selection wider than the window, in whole-text positions; -1: none.
  int m_selFrom = -1;
  int m_selTo = -1;
};
