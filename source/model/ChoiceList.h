#pragma once

#include <QString>
#include <QStringList>

// Splits a choice list ("S#M#L", one entry per line, ...) into its entries. An entry ends
// at "#", CR, LF or the end of the text; blanks, tabs and line breaks at its start are
// skipped, blanks before the separator stay; a part in single or double quotes is not
// split and keeps its quotes; empty entries are dropped.
QStringList splitChoiceList(const QString &text);
