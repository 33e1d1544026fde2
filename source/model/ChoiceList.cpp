#include "ChoiceList.h"

namespace {

bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

bool endsEntry(QChar c)
{
    return c == QLatin1Char('#') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isSkippedAtStart(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

QStringList splitChoiceList(const QString &text)
{
    QStringList entries;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && isSkippedAtStart(text.at(i)))
            ++i;
        const qsizetype start = i;
        // Only an entry that begins with a quote, closed later on, is quoted: an inch mark or an
        // apostrophe inside an entry (Rohr 5", O'Neill) is a character like any other.
        if (i < n && isQuote(text.at(i))) {
            const qsizetype close = text.indexOf(text.at(i), i + 1);
            if (close > 0)
                i = close + 1;
        }
        while (i < n && !endsEntry(text.at(i)))
            ++i;
        if (i > start)
            entries << text.mid(start, i - start);
        ++i; // the separator
    }
    return entries;
}
