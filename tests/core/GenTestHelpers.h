#pragma once

#include "model/GenContext.h"
#include "shared/tools/XmlElement.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

// Each line followed by CR LF: generated fragments are written line by line.
inline QString crlfLines(std::initializer_list<const char *> lines)
{
    QString s;
    for (const char *line : lines)
        s += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return s;
}

// A context whose language texts are their own keys in brackets, so messages are easy to read.
inline TGenContext testContext()
{
    TGenContext ctx;
    ctx.currency = QStringLiteral("EUR");
    ctx.lang = [](const QString &key) { return QLatin1Char('[') + key + QLatin1Char(']'); };
    return ctx;
}

// The row head every field row starts with.
inline QString rowHead(const QString &label)
{
    return QStringLiteral("<tr><td align=\"right\"  valign=\"top\" class=\"my\" nowrap>") + label
        + QStringLiteral("</td>\r\n<td class=\"my\">\r\n");
}

// "name=text" of each child, "|" between them; nested elements in brackets.
inline QString childList(const TXmlElement &e)
{
    QStringList parts;
    for (int i = 0; i < e.childCount(); ++i) {
        const TXmlElement &c = e.child(i);
        parts << (c.childCount() ? c.name() + QStringLiteral("[") + childList(c) + QStringLiteral("]")
                                 : c.name() + QLatin1Char('=') + c.text());
    }
    return parts.join(QLatin1Char('|'));
}
