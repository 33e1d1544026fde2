#include "GenText.h"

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
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}

QString fill(QStringView tmpl, std::initializer_list<Slot> values)
{
    static const QChar open(0x27E8);
    static const QChar close(0x27E9);
    QString out;
    out.reserve(tmpl.size() + 64);
    qsizetype i = 0;
    while (i < tmpl.size()) {
        const QChar c = tmpl.at(i);
        if (c == QLatin1Char('\n')) {
            out += CRLF;
            ++i;
            continue;
        }
        if (c != open) {
            out += c;
            ++i;
            continue;
        }
        const qsizetype end = tmpl.indexOf(close, i + 1);
        Q_ASSERT_X(end > i, "GenText::fill", "slot not closed");
        if (end < 0) {
            out += tmpl.mid(i);
            break;
        }
        const QStringView name = tmpl.mid(i + 1, end - i - 1);
        if (name == u"TAB") {
            out += QLatin1Char('\t');
        } else {
            const Slot *slot = nullptr;
            for (const Slot &candidate : values)
                if (candidate.name == name)
                    slot = &candidate;
            Q_ASSERT_X(slot, "GenText::fill", "slot without a value");
            if (slot)
                out += slot->value;
        }
        i = end + 1;
    }
    return out;
}

QString phpString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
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
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
        if (!allowed)
            c = QLatin1Char('_');
    }
    return out;
}

} // namespace GenText
