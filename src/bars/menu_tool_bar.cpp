/*
 * Creates the menu bar, a flat tool bar whose six buttons each drop down one popup menu. A
 * constant table ties each button to the form members that hold it and its menu, and one loop
 * turns the rows into buttons. The popup menus have to be created first, because the loop reads
 * their pointers as it goes.
 */
#include "main_form.h"

#include "toolkit/cool_bar.h"
#include "toolkit/tool_bar.h"

namespace {

// The form's fields are named by pointer to member, not by address, so the table can be constant
// and exist before any form does.
struct MenuButtonRow {
  TToolButton* TForm1::*Member;
  const char* Name;
  int Left;
  const char* Caption;
  TPopupMenu* TForm1::*DropdownMenu;
  const char* Hint;
};

constexpr MenuButtonRow MenuButtons[] = {
    {&TForm1::ToolButton101, "ToolButton101", 0, "&Файл", &TForm1::PopupMenu1,
     "|Команды работы с выделенными элементами"},
    {&TForm1::ToolButton102, "ToolButton102", 45, "&Правка", &TForm1::PopupMenu2, "|Команды для редактирования"},
    {&TForm1::ToolButton103, "ToolButton103", 99, "&Вид", &TForm1::PopupMenu3, "|Команды для управления отображением"},
    {&TForm1::ToolButton104, "ToolButton104", 134, "Пере&ход", &TForm1::PopupMenu4,
     "|Команды для просмотра различных страниц"},
    {&TForm1::ToolButton105, "ToolButton105", 193, "&Избранное", &TForm1::PopupMenu5,
     "|Отображение содержимого папки \"Избранное\""},
    {&TForm1::ToolButton106, "ToolButton106", 265, "&Справка", &TForm1::PopupMenu6, "|Ссылки на разделы справки"},
};

}  // namespace

void TForm1::CreateMenuToolBar() {
  ToolBar1 = Create<TToolBar>(CoolBar1, "ToolBar1",
                              {.Left = 15, .Top = 0, .Width = 609, .Height = 23, .Caption = "ToolBar1", .TabOrder = 1});
  ToolBar1->SetAutoSize(true);
  ToolBar1->SetBorderWidth(1);
  ToolBar1->SetButtonHeight(19);
  ToolBar1->SetButtonWidth(74);
  ToolBar1->SetEdgeBorders(0);
  ToolBar1->SetFlat(true);
  ToolBar1->SetList(true);
  ToolBar1->SetShowCaptions(true);
  ToolBar1->SetTransparent(true);
  ToolBar1->SetWrapable(false);
  // Its stored caption is never shown; a screen reader calls it what it is, the menu.
  ToolBar1->SetAccessibleName("Меню");
  for (const MenuButtonRow& row : MenuButtons) {
    // Stores the new button in the form member the row names as well as in b: the first row fills
    // ToolButton101 and then gets PopupMenu1.
    TToolButton* b = this->*row.Member = Create<TToolButton>(
        ToolBar1, row.Name,
        {.Left = row.Left, .Top = 0, .Caption = String(row.Caption), .Hint = String(row.Hint)});
    b->SetAutoSize(true);
    b->SetDropdownMenu(this->*row.DropdownMenu);
  }
}
