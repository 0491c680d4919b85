#pragma once
// The toolkit's foundation: the common types, the stored properties every control
// takes at creation, the TControl base, and how events are raised.

#include "toolkit/align.h"

#include <QColor>
#include <QEvent>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>

class QObject;

using TObject = QObject;
using TComponent = QObject;
using TWinControl = QWidget;
using String = QString;
using TNotifyEvent = std::function<void(TObject* Sender)>;

using TColor = QColor;
// An invalid colour stands for the theme's own (window text, button face).
inline const TColor clDefault{};
inline const TColor clNavy{0, 0, 128};

struct TFont {
  String Name;
  int Height = -11;  // negative: the character height in pixels
  TColor Color = clDefault;
};
enum TBorderStyle { bsNone, bsSingle };

// The stored properties shared by every control. Fields are listed in the order in
// which a stored description names them, so designated initializers read like it.
struct TProps {
  int Left = 0;
  int Top = 0;
  int Width = -1;   // -1 keeps the control's own default size
  int Height = -1;
  TAlign Align = alNone;
  String Caption;
  String Text;
  int TabOrder = -1;  // -1: the control takes no part in the tab order
  String Hint;
};

// Every visible control of the toolkit is a Qt widget and a TControl. TControl carries
// what Qt lacks: the hint text, the alignment rule and the stored tab order.
class TControl : public TAlignable {
 public:
  virtual ~TControl() = default;

  QWidget* Widget() const;

  // The component's name, by which tests and screen readers find it.
  String Name() const { return Widget()->objectName(); }
  void SetName(const String& Value) { Widget()->setObjectName(Value); }

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetBounds(int Left, int Top, int Width, int Height);
  void SetLeft(int Value);
  void SetTop(int Value);
  void SetWidth(int Value);
  void SetHeight(int Value);

  bool Visible() const;
  void SetVisible(bool Value);

  TAlign Align() const override { return m_align; }
  void SetAlign(TAlign Value) override;

  int TabOrder() const { return m_tabOrder; }
  void SetTabOrder(int Value) { m_tabOrder = Value; }

  // What a screen reader calls a control that no label or caption of its own names.
  String AccessibleName() const { return Widget()->accessibleName(); }
  void SetAccessibleName(const String& Value) { Widget()->setAccessibleName(Value); }

  const String& Hint() const { return m_hint; }
  // The hint also describes the control to a screen reader.
  void SetHint(const String& Value);

  virtual String Caption() const { return {}; }
  virtual void SetCaption(const String&) {}
  virtual String Text() const { return Caption(); }
  virtual void SetText(const String& Value) { SetCaption(Value); }

  // Gives the control its stored properties; called once, by Create.
  virtual void Assign(const TProps& Props);

 private:
  TAlign m_align = alNone;
  int m_tabOrder = -1;
  String m_hint;
};

// What every indexed property raises for an index outside its items: bands, panels,
// buttons, pages and the program's constant tables alike.
class EIndexError : public std::out_of_range {
 public:
  // What names the index ("Band index"), an English source text marked for translation
  // with QT_TRANSLATE_NOOP("EIndexError", ...); Count is how many items there are.
  EIndexError(const char* What, int Index, int Count);
};

// Index, when it names one of Count items; throws EIndexError otherwise.
int CheckIndex(const char* What, int Index, int Count);

// A constant table read by an index that comes from an editor: a bad index raises
// EIndexError instead of reading past the table.
template <class T, std::size_t N>
struct TConstTable {
  T Items[N];
  static constexpr int Count() { return int(N); }
  const T& operator[](int Index) const {
    return Items[CheckIndex(QT_TRANSLATE_NOOP("EIndexError", "Table index"), Index, int(N))];
  }
};
template <class T, class... U>
TConstTable(T, U...) -> TConstTable<T, 1 + sizeof...(U)>;

// Creates a component owned by Parent, names it (tests and screen readers find it by
// that name) and, for a control, gives it its stored properties.
template <class T, class P>
T* Create(P* Parent, const char* Name, const TProps& Props = {}) {
  T* component = new T(Parent);
  component->setObjectName(QString::fromLatin1(Name));
  if constexpr (std::is_base_of_v<TControl, T>) component->Assign(Props);
  return component;
}

// The control that a widget belongs to: the widget itself, or the nearest enclosing
// toolkit control for the inner parts of composite Qt widgets.
TControl* ControlOf(QWidget* Widget);

// A stored description gives a control its settings one after another once it is made,
// and each setting would have the control measure itself or lay out its parts again.
// While a form is being built (by TApplication::CreateForm, up to its OnCreate), a
// control only notes that it must, and does it once when the form is whole: Work runs
// then, unless Owner is gone by then. Outside a build there is nothing to wait for.
bool FormBuilding();
void AfterFormBuilt(QObject* Owner, std::function<void()> Work);
// The usual use of it: while a form is built, notes in Pending that Work is owed and has
// it run once when the form is whole, unless something did it before; true then. Outside
// a build it clears Pending and gives false: the caller does the work now.
bool PutOffWhileBuilding(QObject* Owner, bool& Pending, std::function<void()> Work);
// The application's side of a build; builds may nest, and the outermost one's end runs
// what was put off, in the order it was put off.
void BeginFormBuild();
void EndFormBuild();

// A control on a page not yet shown measures itself when it is first shown. Anything that
// reads its size before that (a page's size hint) has it measure itself now.
void FitNow(QWidget* Control);
// What FitNow sends the control.
QEvent::Type FitNowEvent();

// The hint text that applies to a widget: its control's own, or, where that is empty,
// the nearest enclosing control's that has one.
String ResolveHint(QWidget* Widget);
