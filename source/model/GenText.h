#pragma once

#include "shared/tools/NumberFormat.h"

#include <QString>

#include <QStringView>
#include <string_view>

#include <initializer_list>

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

// One named slot of a fragment template: ⟦name⟧ in the template stands for `value`.
struct Slot
{
    std::u16string_view name;
    QString value;
};

// The template written once as a TFragment (Fragment.h): every ⟦name⟧ replaced by its slot's
// value, ⟦TAB⟧ by a tab character and each line break by CR LF. Values go in as they are and
// are never searched for slots or line breaks. A slot without a value is a programming error.
// For text written in long loops, a function-local static TFragment saves the parsing.
QString fill(std::u16string_view tmpl, std::initializer_list<Slot> values = {});

// `text` made safe inside a double-quoted PHP string: backslash, double quote and "$" are
// escaped, so the string holds the same text and nothing in it is read as a variable.
QString phpString(const QString &text);

// Project text placed in the HTML part of a server-side page, where it may hold markup but must
// never open a PHP block: every "<?" becomes "&lt;?", and so does a "<" at the very end, which
// the next text could otherwise complete. The browser shows the same.
QString phpHtml(const QString &text);
// htmlAttr() and then phpHtml(): a value inside a double-quoted attribute of a server-side page.
QString phpHtmlAttr(const QString &text);

// The submitted value of the control `name` in PHP: `$_POST["name"]`, the name escaped.
QString phpPost(const QString &name);
// PHP conditions on a submitted value such as `$_POST["x"]`: it counts as sent only when it is
// one text. A value sent as an array ("x[]=") or not at all counts as not given, and neither
// condition raises a notice.
QString phpSent(const QString &post);
QString phpNotSent(const QString &post);

// `text` made safe inside a single-quoted PHP string: backslash and single quote are escaped.
QString phpSingleString(const QString &text);

// `name` as part of a PHP variable name: every character other than A-Z, a-z, 0-9 and "_"
// becomes "_", so a name read from a file cannot add code to the script. The names the
// dialogs allow pass unchanged.
QString phpIdentifier(const QString &name);

} // namespace GenText
