/*
 * Escapes project text for each place generated pages put it: script string literals, HTML
 * attributes, double- and single-quoted PHP strings, PHP variable names and the HTML part of PHP
 * pages. It also builds PHP conditions on submitted values. Each escaper walks the text once into
 * a string reserved slightly larger than the input. fill parses its template into a TFragment on
 * every call.
 */
#include "GenText.h"

#include "Fragment.h"

#include <vector>

#include <QtGlobal>

namespace GenText {

QString jsString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        // U+2028 and U+2029 are escaped because older script engines end a line at them, even
        // inside a string literal.
        case 0x2028:
            out += QLatin1String("\\u2028");
            break;
        case 0x2029:
            out += QLatin1String("\\u2029");
            break;
        case '/':
            // "</script>" inside a literal would end the script element.
            if (i > 0 && text.at(i - 1) == QLatin1Char('<'))
                out += QLatin1String("\\/");
            else
                out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString fieldClass(bool css)
{
    return css ? QStringLiteral(" class=\"field\"") : QString();
}

QString htmlAttr(const QString &text)
{
    QString out = text;
    // <, > and & pass unchanged, so the text keeps its markup and entities.
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}

QString fill(std::u16string_view tmpl, std::initializer_list<Slot> values)
{
    // Names and values go into parallel arrays in slot order, since TFragment takes the names when
    // built and the values in that same order when writing.
    std::vector<std::u16string_view> names;
    std::vector<QStringView> texts;
    names.reserve(values.size());
    texts.reserve(values.size());
    for (const Slot &slot : values) {
        names.emplace_back(slot.name);
        texts.emplace_back(slot.value);
    }
    const TFragment fragment(tmpl, names.data(), names.size());
    QString out;
    fragment.appendTo(out, texts.data(), texts.size());
    return out;
}

QString phpString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        // Escaping "$" stops interpolation: "a$b" becomes "a\$b".
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString phpHtml(const QString &text)
{
    // Text without '<' is returned as it is.
    if (!text.contains(QLatin1Char('<')))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only a '<' before '?' or at the end changes: "<b>" stays, "<?x" becomes "&lt;?x", and
        // "x<" becomes "x&lt;".
        if (c == QLatin1Char('<') && (i + 1 == text.size() || text.at(i + 1) == QLatin1Char('?')))
            out += QLatin1String("&lt;");
        else
            out += c;
    }
    return out;
}

QString phpHtmlAttr(const QString &text)
{
    return phpHtml(htmlAttr(text));
}

QString phpPost(const QString &name)
{
    return QStringLiteral("$_POST[\"") + phpString(name) + QStringLiteral("\"]");
}

QString phpSent(const QString &post)
{
    // isset comes first and && short-circuits, so is_string never sees a missing key.
    return QStringLiteral("isset(") + post + QStringLiteral(") && is_string(") + post + QLatin1Char(')');
}

QString phpNotSent(const QString &post)
{
    // The exact negation of phpSent, with || short-circuiting the same way.
    return QStringLiteral("!isset(") + post + QStringLiteral(") || !is_string(") + post + QLatin1Char(')');
}

QString phpSingleString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('\''))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString phpIdentifier(const QString &name)
{
    QString out = name;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        // Only ASCII letters, digits and '_' pass, so "Straße-1" gives "Stra_e_1".
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
        if (!allowed)
            c = QLatin1Char('_');
    }
    return out;
}

} // namespace GenText
