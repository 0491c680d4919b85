#pragma once
// A one-line text editor for texts of any length. It behaves as the desktop's line edit
// does, key for key, but Qt's own line edit lays out the whole text on every change and
// undoes character by character: a megabyte costs it a second a keystroke and minutes
// an undo. This editor keeps the text whole, lays out only the stretch that is seen (or
// the whole text while it is short, where it matches the line edit to the pixel) and
// keeps its undo history as runs of characters, with the line edit's grouping.

#include <QBasicTimer>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QTextLayout>
#include <QWidget>

#include <span>
#include <vector>

class QStyleOptionFrame;

class LineEditor : public QWidget {
  Q_OBJECT
 public:
  explicit LineEditor(QWidget* Parent = nullptr);
  ~LineEditor() override;

  const QString& text() const { return m_text; }
  // A new text from code: the cursor goes to its end and the undo history is cleared.
  void setText(const QString& Text);

  int cursorPosition() const { return m_cursor; }
  void setCursorPosition(int Pos);
  bool hasSelectedText() const { return !m_text.isEmpty() && m_selEnd > m_selStart; }
  int selectionStart() const { return hasSelectedText() ? m_selStart : -1; }
  int selectionEnd() const { return hasSelectedText() ? m_selEnd : -1; }
  QString selectedText() const;
  // As QLineEdit::setSelection: a negative length selects backwards from Start.
  void setSelection(int Start, int Length);
  void selectAll();
  void deselect();

  void insert(const QString& Text);
  void backspace();
  void del();
  void undo();
  void redo();
  bool isUndoAvailable() const { return !m_readOnly && m_undoState > 0; }
  bool isRedoAvailable() const { return !m_readOnly && m_undoState < int(m_history.size()); }
  void cut();
  void copy() const;
  void paste();

  bool isReadOnly() const { return m_readOnly; }
  void setReadOnly(bool Value);
  bool hasFrame() const { return m_frame; }
  void setFrame(bool Value);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QVariant inputMethodQuery(Qt::InputMethodQuery Query) const override;
  QVariant inputMethodQuery(Qt::InputMethodQuery Query, QVariant Argument) const;

  // Where the text is laid out whole; longer texts are laid out a stretch at a time.
  static constexpr int WholeLimit = 4096;

 signals:
  // The text changed, by the user or by code; a change to an equal text emits nothing.
  void textChanged();
  void cursorMoved();
  void selectionChanged();

 protected:
  bool event(QEvent* E) override;
  void keyPressEvent(QKeyEvent* E) override;
  void inputMethodEvent(QInputMethodEvent* E) override;
  void mousePressEvent(QMouseEvent* E) override;
  void mouseMoveEvent(QMouseEvent* E) override;
  void mouseReleaseEvent(QMouseEvent* E) override;
  void mouseDoubleClickEvent(QMouseEvent* E) override;
  void focusInEvent(QFocusEvent* E) override;
  void focusOutEvent(QFocusEvent* E) override;
  void paintEvent(QPaintEvent* E) override;
  void contextMenuEvent(QContextMenuEvent* E) override;
  void dragEnterEvent(QDragEnterEvent* E) override;
  void dragMoveEvent(QDragMoveEvent* E) override;
  void dropEvent(QDropEvent* E) override;
  void timerEvent(QTimerEvent* E) override;
  void changeEvent(QEvent* E) override;

 private:
  friend class LineEditorAccessible;

  // The undo history holds the line edit's per-character commands as runs: a run acts
  // exactly as its characters' commands one after another would.
  enum Kind { Separator, Insert, Remove, Delete, RemoveSelection, DeleteSelection, SetSelection };
  // Commands on a selection join the step of their neighbours in undo and redo; the
  // others end a step where the kind changes.
  static bool goesWithNeighbours(Kind K) { return K == RemoveSelection || K == DeleteSelection || K == SetSelection; }
  struct Command {
    Kind kind;
    int pos;
    QString chars;
    int selStart = 0, selEnd = 0;
    // Character commands after the first stand one place lower each (backwards).
    bool descending = false;
  };

  // Editing, with the history; finishChange reports what changed.
  void addCommand(Kind K, int Pos, QStringView Chars, bool Descending, int SelStart = 0, int SelEnd = 0);
  void separate() { m_separator = true; }
  void internalInsert(const QString& Text);
  void internalDelete(bool WasBackspace);
  void removeSelectedText();
  void internalDeselect();
  void internalUndo();
  void internalRedo();
  void finishChange();
  void moveCursor(int Pos, bool Mark);
  void selectWordAtPos(int Pos);
  void deleteSelected();
  void copyTo(int Mode) const;
  void pasteFrom(int Mode);
  // Replaces Remove characters at Pos of the text by Insert.
  void splice(int Pos, int Remove, QStringView Insert);
  void textInserted(int Pos, const QString& Chars);
  void textRemoved(int Pos, const QString& Chars);
  void processShortcutOverride(QKeyEvent* E);
  // An editing key: which key events it takes, whether it changes the text, what it does.
  struct KeyBinding {
    bool (*matches)(const QKeyEvent* E);
    bool edits;
    void (*action)(LineEditor& Editor, const QKeyEvent* E);
  };
  static std::span<const KeyBinding> editingKeys();
  // The cursor stop Mode takes from the cursor, forward or back as the key points on screen.
  int visualStep(bool Forward, QTextLayout::CursorMode Mode) const;
  void commitPreedit();

  // Cursor stops of the text: characters (grapheme clusters) and words.
  int nextPosition(int Pos, QTextLayout::CursorMode Mode) const;
  int previousPosition(int Pos, QTextLayout::CursorMode Mode) const;

  // The laid-out stretch of the display text and the scrolling over it.
  bool whole() const { return m_text.size() <= WholeLimit; }
  QString displayText(int From, int To) const;
  Qt::LayoutDirection textDirection() const;
  // Lays out the stretch from From (the whole text while it is short).
  QTextLayout& layoutFrom(int From) const;
  void initStyleOption(QStyleOptionFrame* Option) const;
  QRect textArea() const;
  QRect lineRect() const;
  void updateScroll(const QRect& Line);
  int xToPos(int X, QTextLine::CursorPosition Between = QTextLine::CursorBetweenCharacters) const;
  // Where a cursor at Pos stands, in the editor's coordinates: its x, and the top and
  // height of the line.
  struct CursorPlace {
    int x, top, height;
  };
  CursorPlace cursorPlaceAt(int Pos) const;
  // The rectangle input methods are told the cursor takes at Pos.
  QRect cursorRectAt(int Pos) const;
  // The box of the character at Pos: from the cursor before it to the cursor after it.
  QRect characterRectAt(int Pos) const;
  void resetBlink();
  bool cursorShown() const;
  // Paints the style's panel, from a picture of it when only a part is painted.
  void drawPanel(QPainter& Painter, const QStyleOptionFrame& Panel, const QRegion& Region);
  void notifyCursor();

  QString m_text;
  QString m_spare;  // the text before last, while it is long
  int m_cursor = 0;
  int m_selStart = 0;
  int m_selEnd = 0;
  int m_lastCursor = 0;
  bool m_textDirty = false;
  bool m_selDirty = false;
  bool m_separator = false;
  bool m_readOnly = false;
  bool m_frame = true;

  std::vector<Command> m_history;
  int m_undoState = 0;

  // The preedit string of an input method stands at the cursor while it is composed.
  QString m_preedit;
  int m_preeditCursor = 0;
  bool m_hideCursor = false;
  QList<QTextLayout::FormatRange> m_preeditFormats;

  // The layout of the display text from m_layoutFrom to m_layoutTo; the scroll is
  // m_hscroll pixels from the x of m_origin, the first laid-out position.
  mutable QTextLayout m_layout;
  mutable int m_layoutFrom = -1;
  mutable int m_layoutTo = -1;
  mutable bool m_layoutDirty = true;
  mutable int m_ascent = 0;
  int m_origin = 0;
  int m_hscroll = 0;

  // The panel as the style last drew it, and what it was drawn from: the caret blinks
  // twice a second, and a style that strokes a rounded frame pays for all of it however
  // little of it is painted.
  struct PanelKey {
    QSize Size;
    qreal Ratio = 0;
    const void* Style = nullptr;
    qint64 Palette = 0;
    int State = 0, Direction = 0, LineWidth = 0;
    bool operator==(const PanelKey&) const = default;
  };
  PanelKey m_panelKey;
  QPixmap m_panel;

  QBasicTimer m_blinkTimer;
  bool m_blinkOn = true;
  QBasicTimer m_tripleClickTimer;
  QPoint m_tripleClick;
  QPoint m_mousePressPos;
  int m_mouseYThreshold = 0;
};
