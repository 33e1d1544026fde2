#pragma once

#include <QChar>
#include <QString>

// Number of non-overlapping occurrences of `subStr` in `s`, left to right, case-sensitive;
// 0 when either is empty.
int CountPos(const QString &subStr, const QString &s);

// A price formatted by the locale turned into a number text for scripts: "," becomes ".",
// "'" is removed, blanks and control characters at both ends are dropped.
QString ConvertPriceToScriptString(const QString &price);

// The key filter of field-name edits: returns `typed` when it may be typed into an edit that
// holds `textBefore`, otherwise QChar(0). Backspace always passes; letters A-Z, a-z and "_"
// always; digits once the edit holds any text.
QChar NameKeyDown(const QString &textBefore, QChar typed);

// A field name the page's scripts can use: an ASCII letter or "_", then letters, digits, "_".
bool IsValidFieldName(const QString &name);
