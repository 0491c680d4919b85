/*
 * Declares the form as one class whose components are plain pointers, filled in by the private
 * Create steps that the constructor runs. The pointers are public because constant tables in the
 * source files name them by pointer to member, from outside the class. Event handlers share one
 * signature, and Handler turns any of them into a toolkit event bound to this form. Controls on
 * the pages work on the live bars through these same members, so the members are the state that
 * the areas of the window share.
 */
#pragma once
// The main window: every component of the window as a member under its stored name,
// and the event handlers that hold the program's logic. The handlers of each area of
// the window live with that area, in bars/ and pages/.

#include "toolkit/desktop_metrics.h"
#include "toolkit/forms.h"

// Forward declarations are enough here because the class only holds pointers; a source file that
// calls into one of these types includes its toolkit header itself.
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

// Declared ahead of the class so that TFormEvent can name its member functions.
class TForm1;
// A handler of the form, as the stored description names it.
using TFormEvent = void (TForm1::*)(TObject* Sender);

// Each component pointer is null until its Create step has run, so a handler that fires during
// construction can meet members that are not set yet.
class TForm1 : public TForm {
 public:
  // Builds the whole window and then opens TabSheet2. CreatePageArea has already put TrackBar2 at
  // 1, that sheet's index, so slider and page agree from the start.
  TForm1();

  // Binds a handler of this form to an event; the one way the form's events are wired.
  TNotifyEvent Handler(TFormEvent Event) {
    // The callable keeps the bare form pointer, so it must not be called once the form is gone.
    // Handler(&TForm1::CheckBox1Click), for example, gives a callable that runs CheckBox1Click on
    // this form and passes Sender on.
    return [this, Event](TObject* Sender) { (this->*Event)(Sender); };
  }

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
  // Linked with PageControl1 in both directions: moving the slider shows the page at that index,
  // and changing the page moves the slider. Its maximum of 4 is the index of the last of the five
  // sheets, so adding or removing a sheet means changing it too.
  TTrackBar* TrackBar2 = nullptr;
  // Its panels are addressed by number: Edit1Change writes to panel 1 and Timer1Timer to panel 2,
  // so their order must stay as CreateStatusBar adds them.
  TStatusBar* StatusBar1 = nullptr;
  TTimer* Timer1 = nullptr;

  // Replaces the constructor's caption with the application's title and sets the starting choices
  // in three combo boxes and a check list. Those controls must exist and have their items by then.
  void FormCreate(TObject* Sender);
  // Writes the current time to panel 2, but leaves the bar alone while it is in simple panel mode.
  void Timer1Timer(TObject* Sender);
  void TrackBar2Change(TObject* Sender);
  // Copies the active page's index to the slider. Should that fire TrackBar2Change in turn, the
  // page it asks for is the one already active.
  void PageControl1Change(TObject* Sender);

  // Built-in pictures (resources/).
  TImageList* ImageList1 = nullptr;
  TImageList* ImageList2 = nullptr;
  // Handed to the cool bar only while CheckBox1 is ticked; the bands' image indexes 0 to 2 then
  // refer to it.
  TImageList* ImageListCB1 = nullptr;
  // Image1 and Image2 supply the cool bar backgrounds that ComboBox1 lists as Bitmap1 and Bitmap2.
  TImage* Image1 = nullptr;
  TImage* Image2 = nullptr;

  // The cool bar and the address edit (bars/cool_bar.cpp).
  TCoolBar* CoolBar1 = nullptr;
  TEdit* Edit1 = nullptr;
  void Edit1Change(TObject* Sender);

  // The menu tool bar and the drop-down menus (bars/).
  TToolBar* ToolBar1 = nullptr;
  // Filled from the MenuButtons table, where the numbers run in step: ToolButton101 opens
  // PopupMenu1, and so on up to ToolButton106 and PopupMenu6.
  TToolButton *ToolButton101 = nullptr, *ToolButton102 = nullptr, *ToolButton103 = nullptr,
              *ToolButton104 = nullptr, *ToolButton105 = nullptr, *ToolButton106 = nullptr;
  TPopupMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr, *PopupMenu4 = nullptr,
             *PopupMenu5 = nullptr, *PopupMenu6 = nullptr, *PopupMenu7 = nullptr;
  TMenuItem *N1 = nullptr, *N2 = nullptr, *N3 = nullptr, *N4 = nullptr, *N5 = nullptr, *N6 = nullptr,
            *N7 = nullptr, *N8 = nullptr, *N9 = nullptr, *N10 = nullptr, *N11 = nullptr, *aboutblank1 = nullptr,
            *N57 = nullptr, *N12 = nullptr, *N13 = nullptr;
  TMenuItem *N14 = nullptr, *N15 = nullptr, *N16 = nullptr, *N17 = nullptr, *N18 = nullptr, *N19 = nullptr,
            *N20 = nullptr, *N21 = nullptr, *N22 = nullptr;
  TMenuItem *N23 = nullptr, *N24 = nullptr, *N25 = nullptr, *N26 = nullptr, *N27 = nullptr, *N28 = nullptr,
            *N29 = nullptr, *N30 = nullptr, *N31 = nullptr, *HTML1 = nullptr, *N32 = nullptr, *N33 = nullptr,
            *N34 = nullptr;
  TMenuItem *N35 = nullptr, *N36 = nullptr, *N37 = nullptr, *N38 = nullptr, *N39 = nullptr, *N40 = nullptr,
            *Web1 = nullptr, *N41 = nullptr, *N42 = nullptr, *N43 = nullptr, *N44 = nullptr, *N45 = nullptr;
  TMenuItem *N46 = nullptr, *N47 = nullptr, *N48 = nullptr, *N49 = nullptr, *N50 = nullptr, *N51 = nullptr;
  TMenuItem *N52 = nullptr, *N53 = nullptr, *Web2 = nullptr, *N54 = nullptr, *MicrosoftWeb1 = nullptr;
  TMenuItem* aboutblank2 = nullptr;
  void N13Click(TObject* Sender);

  // The demo tool bar (bars/).
  TToolBar* ToolBar2 = nullptr;
  TToolButton *ToolButton1 = nullptr, *ToolButton2 = nullptr, *ToolButton3 = nullptr, *ToolButton4 = nullptr,
              *ToolButton5 = nullptr, *ToolButton6 = nullptr, *ToolButton7 = nullptr, *ToolButton8 = nullptr,
              *ToolButton9 = nullptr;

  // The "TCoolBar" page (pages/cool_bar_page.cpp).
  TGroupBox* GroupBox1 = nullptr;
  TLabel* Label1 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  // CheckBox1, 2, 3 and 5 change the cool bar as soon as they are clicked; CheckBox4 belongs to
  // the status bar page.
  TCheckBox* CheckBox1 = nullptr;
  TCheckBox* CheckBox2 = nullptr;
  TCheckBox* CheckBox3 = nullptr;
  TCheckBox* CheckBox5 = nullptr;
  TGroupBox* GroupBox5 = nullptr;
  TLabel* Label6 = nullptr;
  TCheckBox* CheckBoxCBnd1 = nullptr;
  TCheckBox* CheckBoxCBnd2 = nullptr;
  TCheckBox* CheckBoxCBnd3 = nullptr;
  // Row i stands for band i of CoolBar1, so the rows have to keep the number and order of the
  // bands.
  TCheckListBox* CheckListBoxCBnd1 = nullptr;
  TButton* ButtonCBnd1 = nullptr;
  void ComboBox1Change(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void CheckBox2Click(TObject* Sender);
  void CheckBox3Click(TObject* Sender);
  void CheckBox5Click(TObject* Sender);
  void ButtonCBnd1Click(TObject* Sender);

  // The "TToolBar" page (pages/tool_bar_page.cpp).
  TGroupBox* GroupBox2 = nullptr;
  TCheckBox *CheckBoxTB1 = nullptr, *CheckBoxTB2 = nullptr, *CheckBoxTB3 = nullptr, *CheckBoxTB4 = nullptr,
            *CheckBoxTB5 = nullptr;
  TGroupBox* GroupBox4 = nullptr;
  TLabel *Label4 = nullptr, *Label5 = nullptr;
  TButton* ButtonTBtn1 = nullptr;
  TCheckListBox* CheckListBoxTBtn1 = nullptr;
  TComboBox* ComboBoxTBtn1 = nullptr;
  TCheckBox *CheckBoxTBtn2 = nullptr, *CheckBoxTBtn3 = nullptr, *CheckBoxTBtn4 = nullptr;
  void CheckBoxTB1Click(TObject* Sender);
  void CheckBoxTB2Click(TObject* Sender);
  void CheckBoxTB3Click(TObject* Sender);
  void CheckBoxTB4Click(TObject* Sender);
  void CheckBoxTB5Click(TObject* Sender);
  void ButtonTBtn1Click(TObject* Sender);

  // The "TStatusBar" page (pages/status_bar_page.cpp).
  TGroupBox* GroupBox3 = nullptr;
  TCheckBox* CheckBoxSB1 = nullptr;
  TCheckBox* CheckBoxSB2 = nullptr;
  TCheckBox* CheckBox4 = nullptr;
  TGroupBox* GroupBox8 = nullptr;
  TLabel* Label2 = nullptr;
  TComboBox* ComboBoxSB1 = nullptr;
  TLabel* Label3 = nullptr;
  // FormCreate ticks rows 0 to 2, so the list needs at least three items before that runs.
  TCheckListBox* CheckListBoxSB1 = nullptr;

  void CheckBoxSB1Click(TObject* Sender);
  void CheckBoxSB2Click(TObject* Sender);
  void CheckBox4Click(TObject* Sender);
  void ComboBoxSB1Change(TObject* Sender);

  // The "TTrackBar" page (pages/track_bar_page.cpp).
  TGroupBox* GroupBox6 = nullptr;
  TTrackBar* TrackBar1 = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* Label8 = nullptr;
  TLabel* Label9 = nullptr;
  TLabel* Label10 = nullptr;
  TLabel* Label11 = nullptr;
  TLabel* Label12 = nullptr;
  TLabel* Label13 = nullptr;
  TLabel* Label14 = nullptr;
  TLabel* Label15 = nullptr;
  TLabel* Label16 = nullptr;
  TLabel* Label17 = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  TSpinEdit* SpinEdit2 = nullptr;
  TSpinEdit* SpinEdit3 = nullptr;
  TSpinEdit* SpinEdit4 = nullptr;
  TSpinEdit* SpinEdit5 = nullptr;
  TSpinEdit* SpinEdit6 = nullptr;
  TSpinEdit* SpinEdit7 = nullptr;
  TComboBox* ComboBox2 = nullptr;
  TComboBox* ComboBox3 = nullptr;
  TComboBox* ComboBox4 = nullptr;
  TComboBox* ComboBox5 = nullptr;

  // Connected in CreatePageArea, before CreateTrackBarPage runs. If the sheet were shown in
  // between, the handler would run with that page's members still null.
  void TabSheet4Show(TObject* Sender);
  void SpinEdit1Change(TObject* Sender);
  void SpinEdit2Change(TObject* Sender);
  void SpinEdit3Change(TObject* Sender);
  void SpinEdit4Change(TObject* Sender);
  void SpinEdit5Change(TObject* Sender);
  void SpinEdit6Change(TObject* Sender);
  void SpinEdit7Change(TObject* Sender);
  void TrackBar1Change(TObject* Sender);
  void ComboBox2Change(TObject* Sender);
  void ComboBox3Change(TObject* Sender);
  void ComboBox4Change(TObject* Sender);
  void ComboBox5Change(TObject* Sender);

  // The "TProgressBar" page (pages/progress_bar_page.cpp).
  TProgressBar* ProgressBar1 = nullptr;
  TGroupBox* GroupBox7 = nullptr;
  TLabel* Label18 = nullptr;
  TLabel* Label19 = nullptr;
  TLabel* Label20 = nullptr;
  TLabel* Label21 = nullptr;
  TLabel* Label26 = nullptr;
  TSpinEdit* SpinEdit8 = nullptr;
  TSpinEdit* SpinEdit9 = nullptr;
  TSpinEdit* SpinEdit10 = nullptr;
  TSpinEdit* SpinEdit11 = nullptr;
  TComboBox* ComboBox6 = nullptr;
  TButton* ButtonStepIt = nullptr;
  TGroupBox* GroupBox9 = nullptr;
  TProgressBar* ProgressBar2 = nullptr;
  TLabel* Label23 = nullptr;
  TLabel* Label27 = nullptr;
  TButton* ButtonLongProcess = nullptr;

  // Connected early in the same way as TabSheet4Show, ahead of CreateProgressBarPage.
  void TabSheet5Show(TObject* Sender);
  void SpinEdit8Change(TObject* Sender);
  void SpinEdit9Change(TObject* Sender);
  void SpinEdit10Change(TObject* Sender);
  void SpinEdit11Change(TObject* Sender);
  void ComboBox6Change(TObject* Sender);
  void ButtonStepItClick(TObject* Sender);
  void ButtonLongProcessClick(TObject* Sender);

 private:
  // The constructor calls each of these once, in its own order and not quite the one listed here:
  // CreateDemoToolBar runs before CreateMenuToolBar.
  void CreateImageAssets();
  void CreatePopupMenus();
  void CreateCoolBar();
  void CreateMenuToolBar();
  void CreateDemoToolBar();
  void CreateCoolBands();
  void CreateStatusBar();
  // Makes the five sheets that the page steps below put their controls on, so it has to run before
  // them.
  void CreatePageArea();
  void CreateCoolBarPage();
  void CreateToolBarPage();
  void CreateStatusBarPage();
  void CreateTrackBarPage();
  void CreateProgressBarPage();
};

// Null at program start; main passes it to Application->CreateForm, and code that runs earlier
// must not use it.
extern TForm1* Form1;

// The desktop the stored description was laid out on, whose measures its rows and
// columns count on in every style; the application takes them before Form1 is made.
extern const TDesktopMetrics StoredMetrics;
