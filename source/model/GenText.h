#pragma once

#include "shared/tools/NumberFormat.h"

#include <QString>

// Small text helpers shared by everything that writes page fragments.
namespace GenText {

// The line break of every generated fragment.
inline const QString CRLF = QStringLiteral("\r\n");

// `text` made safe inside a double-quoted script string literal: backslash, double quote,
// line breaks and "</" are escaped, so the string shows the same text and
// cannot end the literal or the script element.
QString jsString(const QString &text);

// " class=\"field\"" when the project styles its controls itself (`css`), else nothing.
QString fieldClass(bool css);

// `text` made safe inside a double-quoted HTML attribute value: only '"' becomes "&quot;".
QString htmlAttr(const QString &text);

} // namespace GenText
