#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Splits a choice list ("S#M#L", one entry per line, ...) into its entries. An entry ends
// at "#", CR, LF or the end of the text; blanks, tabs and line breaks at its start are
// skipped, blanks before the separator stay; empty entries are dropped. A single or double
// quote that begins an entry quotes it, "#" and all, only when the next same quote is on
// the same line and ends the entry (only blanks up to "#", a line break or the end), quotes
// kept: 'a#b'#c gives 'a#b' and c. Any other quote is an ordinary character, so '90er,
// 's Lädle, O'Neill and Rohr 5" keep the entries after them apart.
QStringList splitChoiceList(const QString &text);

// What a browser sends for an entry written as an <option> without a value: its text with
// blanks, tabs and line breaks cut at both ends and each run of them inside made one blank
// ("Bitte wählen " arrives as "Bitte wählen"). The server compares what it receives with this.
QString choiceAsSentByOption(const QString &entry);

// The size of a <select> as the browser reads it: blanks skipped, an optional sign, the
// leading digits; anything else, a negative number or one too big for the browser gives no
// size. Below 2 (or no size) the browser shows a drop-down with its first entry selected;
// from 2 on a list box with nothing selected.
bool selectSizeShowsDropDown(QStringView size);
