#pragma once
// The page control and its tab sheets. A sheet's OnShow is raised each time it becomes
// the shown page, whatever made it so; the control's OnChange only when the user changed
// the page (tab click, arrow keys on the tabs, Ctrl+Tab), after the new page is shown.

#include "toolkit/classes.h"

#include <QPixmap>
#include <QRect>
#include <QTabWidget>
#include <QWidget>

#include <array>

class QStyleOptionTabWidgetFrame;
class TPageControl;

class TTabSheet : public QWidget, public TControl {
  Q_OBJECT
 public:
  explicit TTabSheet(TPageControl* PageControl);

  String Caption() const override { return m_caption; }
  void SetCaption(const String& Value) override;
  TPageControl* PageControl() const { return m_pageControl; }
  int PageIndex() const;
  // Makes this sheet the active page. Raises OnShow, never the control's OnChange.
  void Show();

  // The size that shows all the sheet holds: its controls, with as much room beyond
  // them as before them.
  QSize sizeHint() const override;

  TNotifyEvent OnShow;

 private:
  TPageControl* m_pageControl;
  String m_caption;
};

class TPageControl : public QTabWidget, public TControl {
  Q_OBJECT
 public:
  explicit TPageControl(QWidget* Parent = nullptr);

  int PageCount() const { return count(); }
  TTabSheet* Pages(int Index) const;
  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* Sheet);
  int ActivePageIndex() const { return currentIndex(); }
  int TabHeight() const { return m_tabHeight; }
  void SetTabHeight(int Value);

  TNotifyEvent OnChange;

  // All that a sheet tells its control: it joins the control when it is created, and
  // its tab takes its caption whenever that changes. Adding a sheet raises no event.
  void SheetChanged(TTabSheet* Sheet);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  void PageShown(int Index);

  // The pane's frame as the style draws it, kept for the last two sizes: a cool bar
  // that gains and loses a row while a band is dragged changes the page area's height
  // back and forth, and some styles are slow to draw the frame.
  struct TFrameKey {
    QRect Rect, TabBarRect, SelectedTabRect;
    QSize TabBarSize, LeftCorner, RightCorner;
    int Shape = 0, State = 0, Direction = 0;
    qreal Ratio = 0;
    const void* Style = nullptr;
    qint64 Palette = 0;
    bool operator==(const TFrameKey&) const = default;
  };
  struct TFramePicture {
    TFrameKey Key;
    bool Seen = false;  // drawn once with Key
    QPixmap Picture;    // made when it is drawn again
  };
  // The kept picture of the frame Option describes, or nullptr where it is to be drawn.
  const QPixmap* FramePicture(const QStyleOptionTabWidgetFrame& Option);
  std::array<TFramePicture, 2> m_frames;
  int m_nextFrame = 0;

  int m_tabHeight = 0;
  bool m_fromCode = false;
  int m_shownIndex = -1;
};
