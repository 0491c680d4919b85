<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>EIndexError</name>
    <message>
        <source>%1 %2 is out of range 0..%3</source>
        <extracomment>%1 names the index (&quot;Band index&quot;), %2 is its value, %3 the highest it may be.</extracomment>
        <translation>%1 %2 вне диапазона 0..%3</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: there are none</source>
        <extracomment>%1 names the index (&quot;Band index&quot;), %2 is its value; there are no items at all.</extracomment>
        <translation>%1 %2 вне диапазона: элементов нет</translation>
    </message>
    <message>
        <source>Table index</source>
        <translation>Индекс таблицы</translation>
    </message>
    <message>
        <source>Band index</source>
        <translation>Индекс полосы</translation>
    </message>
    <message>
        <source>Menu item index</source>
        <translation>Индекс пункта меню</translation>
    </message>
    <message>
        <source>Page index</source>
        <translation>Индекс страницы</translation>
    </message>
    <message>
        <source>Panel index</source>
        <translation>Индекс панели</translation>
    </message>
    <message>
        <source>Item index</source>
        <translation>Индекс элемента</translation>
    </message>
    <message>
        <source>Button index</source>
        <translation>Индекс кнопки</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>An event handler failed with an error of unknown type</source>
        <translation>Обработчик события завершился ошибкой неизвестного типа</translation>
    </message>
</context>
<context>
    <name>TKeyboardMode</name>
    <message>
        <source>Row %1 of %2, place %3 of %4, length %5 %</source>
        <translation>Ряд %1 из %2, место %3 из %4, длина %5 %</translation>
    </message>
    <message>
        <source>Column %1 of %2, place %3 of %4, length %5 %</source>
        <translation>Столбец %1 из %2, место %3 из %4, длина %5 %</translation>
    </message>
</context>
<context>
    <name>TToolBar</name>
    <message>
        <source>More buttons</source>
        <translation>Другие кнопки</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Панель кнопок</translation>
    </message>
</context>
</TS>
