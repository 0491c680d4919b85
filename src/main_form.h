#pragma once
// The main window: every component of the window as a member under its stored name,
// and the event handlers that hold the program's logic. The handlers of each area of
// the window live with that area, in bars/ and pages/.

#include "toolkit/forms.h"

class TBevel;
class TBitmap;
class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TCoolBar;
class TEdit;
class TGroupBox;
class TImage;
class TImageList;
class TLabel;
class TMenuItem;
class TPageControl;
class TPanel;
class TPopupMenu;
class TProgressBar;
class TSpinEdit;
class TStatusBar;
class TTabSheet;
class TTimer;
class TToolBar;
class TToolButton;
class TTrackBar;

class TForm1 : public TForm {
  Q_OBJECT
 public:
  TForm1();

  // The window, its page area and status bar.
  TBevel* Bevel1 = nullptr;
  TPanel* Panel1 = nullptr;
  TPanel* Panel3 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TTabSheet* TabSheet3 = nullptr;
  TTabSheet* TabSheet4 = nullptr;
  TTabSheet* TabSheet5 = nullptr;
  TTrackBar* TrackBar2 = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  TTimer* Timer1 = nullptr;

  void FormCreate(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void TrackBar2Change(TObject* Sender);
  void PageControl1Change(TObject* Sender);

  // Built-in pictures (resources/).

  // The cool bar and the address edit (bars/cool_bar.cpp).
  TCoolBar* CoolBar1 = nullptr;
  TEdit* Edit1 = nullptr;
  void Edit1Change(TObject* Sender);

  // The menu tool bar and the drop-down menus (bars/).
  TToolBar* ToolBar1 = nullptr;

  // The demo tool bar (bars/).
  TToolBar* ToolBar2 = nullptr;

  // The "TCoolBar" page (pages/cool_bar_page.cpp).
  TGroupBox* GroupBox1 = nullptr;
  TLabel* Label1 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TCheckBox* CheckBox2 = nullptr;
  TCheckBox* CheckBox3 = nullptr;
  TCheckBox* CheckBox5 = nullptr;
  TGroupBox* GroupBox5 = nullptr;
  TLabel* Label6 = nullptr;
  TCheckBox* CheckBoxCBnd1 = nullptr;
  TCheckBox* CheckBoxCBnd2 = nullptr;
  TCheckBox* CheckBoxCBnd3 = nullptr;
  TCheckListBox* CheckListBoxCBnd1 = nullptr;
  TButton* ButtonCBnd1 = nullptr;
  void CheckBox2Click(TObject* Sender);
  void CheckBox3Click(TObject* Sender);
  void CheckBox5Click(TObject* Sender);
  void ButtonCBnd1Click(TObject* Sender);

  // The "TToolBar" page (pages/tool_bar_page.cpp).

  // The "TStatusBar" page (pages/status_bar_page.cpp).

  // The "TTrackBar" page (pages/track_bar_page.cpp).
  void TabSheet4Show(TObject* Sender);

  // The "TProgressBar" page (pages/progress_bar_page.cpp).
  void TabSheet5Show(TObject* Sender);

 private:
  // Binds a handler of this form to an event.
  template <class Method>
  TNotifyEvent Handler(Method M) {
    return [this, M](TObject* Sender) { (this->*M)(Sender); };
  }

  void CreateImageAssets();
  void CreatePopupMenus();
  void CreateCoolBar();
  void CreateMenuToolBar();
  void CreateDemoToolBar();
  void CreateStatusBar();
  void CreatePageArea();
  void CreateCoolBarPage();
  void CreateToolBarPage();
  void CreateStatusBarPage();
  void CreateTrackBarPage();
  void CreateProgressBarPage();
};

extern TForm1* Form1;
