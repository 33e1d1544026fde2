#pragma once

class QWidget;

// Gives a form (or frame) its texts from "lang.ini", by the dynamic int property "tag" of its
// components: labels, check boxes, buttons, group boxes, menus, actions ("Text-Error!" when the
// key is missing), tab pages (the tab's text), memos (one line), the combo boxes tagged 193,
// 267 and 275 (their entries, the selection kept) and table column headers (the table's
// property "columnTags": a list of numbers, a string list or "51,52,251"). A form with a tag gets its window title from
// it. Widgets without a tag keep their texts. A text the file lacks (or the whole file) is
// empty, except the built-in ones of LanguageIni::builtInText() (OK, Abbrechen, ...).
void SetLanguage(QWidget *container);
