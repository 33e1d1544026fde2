#pragma once

#include <QString>
#include <QStringList>

// Splits a choice list ("S#M#L", one entry per line, ...) into its entries. An entry ends
// at "#", CR, LF or the end of the text; blanks, tabs and line breaks at its start are
// skipped, blanks before the separator stay; an entry that begins with a single or double
// quote which comes again later runs to that quote unsplit, quotes kept; any other quote is
// an ordinary character; empty entries are dropped.
QStringList splitChoiceList(const QString &text);
