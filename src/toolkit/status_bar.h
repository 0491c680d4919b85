#pragma once
// The status bar: panels with widths and bevels, the last running to the right end;
// a single-text mode; a size grip; its own font or the system's; and, with AutoHint,
// the current hint in panel 0 or the simple text.

#include "toolkit/classes.h"
#include "toolkit/hints.h"

#include <QWidget>

#include <memory>
#include <vector>

class QSizeGrip;
class TStatusBar;

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };

class TStatusPanel {
 public:
  explicit TStatusPanel(TStatusBar* Bar) : m_bar(Bar) {}

  const String& Text() const { return m_text; }
  void SetText(const String& Value);
  int Width() const { return m_width; }
  void SetWidth(int Value);
  TStatusPanelBevel Bevel() const { return m_bevel; }
  void SetBevel(TStatusPanelBevel Value);

 private:
  friend class TStatusBar;
  TStatusBar* m_bar;
  String m_text;
  mutable int m_shownWidth = -1;  // how far the text reaches as drawn; -1: not measured
  int m_width = 50;
  TStatusPanelBevel m_bevel = pbLowered;
};

class TStatusPanels {
 public:
  explicit TStatusPanels(TStatusBar* Bar) : m_bar(Bar) {}
  int Count() const { return int(m_items.size()); }
  TStatusPanel* Items(int Index) const {
    return m_items[size_t(CheckIndex(QT_TRANSLATE_NOOP("EIndexError", "Panel index"), Index, Count()))].get();
  }
  TStatusPanel* operator[](int Index) const { return Items(Index); }
  TStatusPanel* Add();

 private:
  TStatusBar* m_bar;
  std::vector<std::unique_ptr<TStatusPanel>> m_items;
};

class TStatusBar : public QWidget, public TControl, public THintDisplay {
  Q_OBJECT
 public:
  explicit TStatusBar(QWidget* Parent = nullptr);
  ~TStatusBar() override;

  TStatusPanels& Panels() { return m_panels; }
  const TStatusPanels& Panels() const { return m_panels; }

  bool SimplePanel() const { return m_simplePanel; }
  void SetSimplePanel(bool Value);
  const String& SimpleText() const { return m_simpleText; }
  void SetSimpleText(const String& Value);
  bool SizeGrip() const { return m_sizeGrip; }
  void SetSizeGrip(bool Value);
  bool UseSystemFont() const { return m_useSystemFont; }
  void SetUseSystemFont(bool Value);
  void SetFont(const TFont& Font);
  bool AutoHint() const override { return m_autoHint; }
  void SetAutoHint(bool Value) { m_autoHint = Value; }

  void DisplayHint(const String& Hint) override;

  // Where panel i stands, for drawing, screen readers and tests.
  QRect PanelRect(int Index) const;
  // Called by a panel whose text (what it was: OldText), width or bevel changed.
  void PanelChanged(const TStatusPanel* Panel, const String* OldText = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  bool event(QEvent* Event) override;

 private:
  void UpdateGrip();
  void UpdateFontAndColors();
  // What of the panel at Panel must be painted again when Changed's text was Old.
  QRect ChangedText(const QRect& Panel, TStatusPanel* Changed, const String& Old) const;

  TStatusPanels m_panels{this};
  QSizeGrip* m_grip = nullptr;
  bool m_simplePanel = false;
  String m_simpleText;
  bool m_sizeGrip = true;
  bool m_useSystemFont = true;
  bool m_autoHint = false;
  TFont m_font;
  bool m_hasOwnFont = false;
};
