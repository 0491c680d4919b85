/*
 * Creates the form's popup menus and their items from constant tables, and gives the Close item
 * its action. The outer table lists the menus, each with a view of its own item table, and one
 * nested loop walks them all. Both levels store what they create in form fields through member
 * pointers. This has to run before the tool bars are built, since their buttons take the menu
 * pointers by value.
 */
#include "main_form.h"

#include "toolkit/menus.h"

#include <span>

namespace {

// One item of a drop-down menu: the member it fills, its name, caption ("-" for a
// separator) and hint.
struct MenuItemRow {
  TMenuItem* TForm1::*Member;
  const char* Name;
  const char* Caption;
  // The default lets separators and items without a hint leave the field out, as {&TForm1::N5,
  // "N5", "-"} does, and String still gets an empty string rather than a null pointer.
  const char* Hint = "";
};

// Items are created in row order, not by the number in the name: N57 comes between aboutblank1 and
// N12. This menu serves both ToolButton101 and ToolButton1, so a change here shows under both
// buttons.
constexpr MenuItemRow PopupMenu1Items[] = {
    {&TForm1::N1, "N1", "Создать", "|Открытие нового окна"},
    {&TForm1::N2, "N2", "Открыть", "|Открытие документа в данном окне"},
    {&TForm1::N3, "N3", "Сохранить", "|Сохранение изменений"},
    {&TForm1::N4, "N4", "Сохранить как", "|Сохранение документа в файле"},
    {&TForm1::N5, "N5", "-"},
    {&TForm1::N6, "N6", "Параметры страницы...", "|Изменение макета страницы"},
    {&TForm1::N7, "N7", "Печать...", "|Печать документа"},
    {&TForm1::N8, "N8", "-"},
    {&TForm1::N9, "N9", "Отправить"},
    {&TForm1::N10, "N10", "Свойства", "|Отображение свойств данного документа"},
    {&TForm1::N11, "N11", "-"},
    {&TForm1::aboutblank1, "aboutblank1", "about:blank"},
    {&TForm1::N57, "N57", "-"},
    {&TForm1::N12, "N12", "Атономная работы", "|Отображение страниц Web без их загрузки"},
    {&TForm1::N13, "N13", "Закрыть", "|Закрытие окна"},
};

constexpr MenuItemRow PopupMenu2Items[] = {
    {&TForm1::N14, "N14", "Вырезать"},     {&TForm1::N15, "N15", "Копирование"},
    {&TForm1::N16, "N16", "Вставить"},     {&TForm1::N17, "N17", "-"},
    {&TForm1::N18, "N18", "Выделить все"}, {&TForm1::N19, "N19", "-"},
    {&TForm1::N20, "N20", "Страница"},     {&TForm1::N21, "N21", "-"},
    {&TForm1::N22, "N22", "Найти на этой странице"},
};

constexpr MenuItemRow PopupMenu3Items[] = {
    {&TForm1::N23, "N23", "Панели инструментов"},
    {&TForm1::N24, "N24", "Строка состояния"},
    {&TForm1::N25, "N25", "Панели обозревателя"},
    {&TForm1::N26, "N26", "-"},
    {&TForm1::N27, "N27", "Шрифты"},
    {&TForm1::N28, "N28", "-"},
    {&TForm1::N29, "N29", "Остановить"},
    {&TForm1::N30, "N30", "Обновить"},
    {&TForm1::N31, "N31", "-"},
    {&TForm1::HTML1, "HTML1", "В виде HTML"},
    {&TForm1::N32, "N32", "Во весь экран"},
    {&TForm1::N33, "N33", "-"},
    {&TForm1::N34, "N34", "Свойства обозревателя..."},
};

constexpr MenuItemRow PopupMenu4Items[] = {
    {&TForm1::N35, "N35", "Назад"},
    {&TForm1::N36, "N36", "Вперед"},
    {&TForm1::N37, "N37", "На один уровень вверх"},
    {&TForm1::N38, "N38", "-"},
    {&TForm1::N39, "N39", "Домашняя страница"},
    {&TForm1::N40, "N40", "Путеводитель по каналам"},
    {&TForm1::Web1, "Web1", "Поиск в Web"},
    {&TForm1::N41, "N41", "-"},
    {&TForm1::N42, "N42", "Почта"},
    {&TForm1::N43, "N43", "Новости"},
    {&TForm1::N44, "N44", "Мой компьютер"},
    {&TForm1::N45, "N45", "Адресная книга"},
};

constexpr MenuItemRow PopupMenu5Items[] = {
    {&TForm1::N46, "N46", "Добавить в Избранное..."},
    {&TForm1::N47, "N47", "Упорядочить Избранное..."},
    {&TForm1::N48, "N48", "-"},
    {&TForm1::N49, "N49", "Управление подпиской..."},
    {&TForm1::N50, "N50", "Обновить подписку"},
    {&TForm1::N51, "N51", "-"},
};

constexpr MenuItemRow PopupMenu6Items[] = {
    {&TForm1::N52, "N52", "Содержание и указатель"},
    {&TForm1::N53, "N53", "Обновление приложений"},
    {&TForm1::Web2, "Web2", "Учебник по Web"},
    {&TForm1::N54, "N54", "Техническая поддержка"},
    {&TForm1::MicrosoftWeb1, "MicrosoftWeb1", "Microsoft на Web"},
};

// Dropped down by ToolButton2 on the demo bar.
constexpr MenuItemRow PopupMenu7Items[] = {
    {&TForm1::aboutblank2, "aboutblank2", "about:blank"},
};

struct MenuRow {
  TPopupMenu* TForm1::*Member;
  const char* Name;
  // Does not own the rows; it refers to one of the arrays above, which live as long as the
  // program. The span carries the length, so tables of 15 rows and of 1 row go through the same
  // loop.
  std::span<const MenuItemRow> Items;
};

// A new item table has no effect until it is listed here, and its menu field stays unset.
constexpr MenuRow PopupMenus[] = {
    {&TForm1::PopupMenu1, "PopupMenu1", PopupMenu1Items}, {&TForm1::PopupMenu2, "PopupMenu2", PopupMenu2Items},
    {&TForm1::PopupMenu3, "PopupMenu3", PopupMenu3Items}, {&TForm1::PopupMenu4, "PopupMenu4", PopupMenu4Items},
    {&TForm1::PopupMenu5, "PopupMenu5", PopupMenu5Items}, {&TForm1::PopupMenu6, "PopupMenu6", PopupMenu6Items},
    {&TForm1::PopupMenu7, "PopupMenu7", PopupMenu7Items},
};

}  // namespace

void TForm1::CreatePopupMenus() {
  for (const MenuRow& menu : PopupMenus) {
    TPopupMenu* m = this->*menu.Member = Create<TPopupMenu>(this, menu.Name);
    for (const MenuItemRow& row : menu.Items) {
      // Each row needs a field of its own: two rows naming the same one would leave it pointing at
      // the later item.
      TMenuItem* item = this->*row.Member = Create<TMenuItem>(m, row.Name);
      item->SetCaption(String(row.Caption));
      item->SetHint(String(row.Hint));
    }
  }
  // Has to follow the loops, because N13 is only assigned while PopupMenu1 is being filled.
  N13->OnClick = Handler(&TForm1::N13Click);
}

void TForm1::N13Click(TObject*) { Close(); }
