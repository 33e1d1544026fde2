#include "ChoiceList.h"

QStringList splitChoiceList(const QString &text)
{
    QStringList entries;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t') ||
                         text.at(i) == QLatin1Char('\r') || text.at(i) == QLatin1Char('\n')))
            ++i;
        QString entry;
        while (i < n) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('#') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                break;
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                // Quoted part: runs to the same quote character, separators included.
                const qsizetype close = text.indexOf(c, i + 1);
                const qsizetype end = close < 0 ? n : close + 1;
                entry += text.mid(i, end - i);
                i = end;
                continue;
            }
            entry += c;
            ++i;
        }
        if (!entry.isEmpty())
            entries << entry;
        ++i; // the separator
    }
    return entries;
}
