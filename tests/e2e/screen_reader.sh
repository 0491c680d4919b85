#!/usr/bin/env bash
# Runs Orca, the desktop's screen reader, against the real program with no voice and
# braille off, drives every page from the keyboard alone as a blind user would, and
# checks on Orca's SPEECH OUTPUT lines that each focus move is presented with the
# control's name and each change with the new value: the address, check boxes, check
# list entries with their marks, combo boxes by the arrows and by typing, spin edits,
# track bars, a progress bar, Ctrl+Tab between the pages, a menu and the menu bar.
set -euo pipefail
binary=$1
. "$(dirname "$0")/requires.sh"
. "$(dirname "$0")/desktop.sh"
. "$(dirname "$0")/orca.sh"
require_orca
in_orca_session "$@"
start_with_orca

# At the start the window, then the address with its band and bar, read whole.
expect "TCoolBar/TToolBar/TStatusBar - демонстрационная программа frame" "TCoolBar tool bar" \
  "Статусная строка panel" "Адрес text" "=about:blank"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
sleep 0.5

steps <<'EOF'
# The "TToolBar" page, entered from the tab row.
Tab        | TToolBar page tab list
Tab        | Flat check box checked
space      | =not checked
space      | =checked
Tab        | List check box not checked
Tab        | HotImages check box checked
Tab        | ShowCaptions check box not checked
Tab        | Wrapable check box not checked
Tab        | TToolButton panel | Apply push button
Tab        | =Apply to: | =list
Down       | ToolButton2 check box not checked
space      | =checked
Tab        | Style: combo box | =tbsButton
Down       | =tbsCheck
t          | =tbsDropDown
Tab        | Marked check box not checked
Tab        | Grouped check box not checked
Tab        | AllowAllUp check box not checked

# Ctrl+Tab to the "TStatusBar" page, and through its controls.
ctrl+Tab   | SimplePanel check box not checked
space      | =checked
space      | =not checked
Tab        | SizeGrip check box checked
Tab        | Use System font check box not checked
Tab        | TStatusPanel panel | =Apply to: | =list
Down       | 1 - TStatusPanel check box checked
space      | =not checked
Tab        | Bevel: combo box | =Lowered
Down       | =None
Up         | =Lowered

# The "TTrackBar" page: the demo track bar, spin edits, editable combo boxes.
ctrl+Tab   | TTrackBar slider 0
Right      | =1
End        | =50
Home       | =0
Tab        | TTrackBar panel | LineSize 1 spin button
Up         | =2
Tab        | Max 50 spin button
Tab        | Min 0 spin button
Tab        | Page Size 5 spin button
Tab        | Position 0 spin button
Up         | =1
Tab        | Thumb Length 20 spin button
Tab        | Orientation editable combo box | =trHorizontal
Down       | =trVertical
Up         | =trHorizontal
Left       | =l
Tab        | Slider Visible editable combo box | =True
BackSpace  | =Selection deleted
shift+F    | =alse | =False

# The "TProgressBar" page: its editors and the demo bar as it steps.
ctrl+Tab   | TProgressBar panel | Max 100 spin button
Down       | =99
Tab        | Min 0 spin button
Tab        | Position 10 spin button
Tab        | Step 5 spin button
Tab        | Smooth editable combo box | =False
Down       | =True
Tab        | Вызов метода StepIt push button
space      | =15 percent
Tab        | Example of Using ProgressBar panel | Запуск длительного процесса push button

# The page switcher over the tab row, to the "TCoolBar" page, by the address.
Tab        | Переключатель страниц slider 4
Home       | =0
Tab        | Адрес text | about:blank
End        | Text unselected
BackSpace  | =k
k          | =k
Tab        | TCoolBar page tab list
Tab        | Bitmap: combo box | =None
Down       | =Bitmap1
b          | =Bitmap2
Tab        | Images check box not checked
space      | =checked
Tab        | FixedOrder check box not checked
Tab        | ShowText check box checked
Tab        | Vertical check box not checked
Tab        | TCoolBand  panel | FixedSize check box not checked
Tab        | HorizontalOnly check box not checked
Tab        | ParentBitmap check box not checked
Tab        | =Apply to: | =list
Down       | 1 - TCoolBand check box not checked
space      | =checked
Tab        | Apply push button

# A menu dropped by its access key reads its items as they are highlighted.
alt+Cyrillic_ef | Создать
Down       | Открыть
EOF
press Escape
sleep 0.5

# The menu bar from the keyboard: the highlighted button with its hint.
steps <<'EOF'
F10        | Файл push button | Команды работы с выделенными элементами
Right      | Правка push button
EOF
press Escape
sleep 0.3

if [ "$failures" -ne 0 ]; then
  echo "$failures steps not presented"
  exit 1
fi
echo "ok: Orca presented every page's controls by name with each new value, Ctrl+Tab, a menu and the menu bar"
