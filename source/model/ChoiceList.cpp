/*
 * Splits choice-list text into entries, reduces an entry's whitespace the way a browser submits an
 * option, and reads a select size the way a browser does. splitChoiceList walks the text once with
 * one index. At each entry start it asks quotedEntryEnd whether a leading quote really quotes the
 * entry; if not, the entry runs to the next "#" or line break. The small predicates in the
 * anonymous namespace hold the character classes these steps share.
 */
#include "ChoiceList.h"

#include <limits>

namespace {

bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool endsEntry(QChar c)
{
    return c == QLatin1Char('#') || isLineBreak(c);
}

bool isSkippedAtStart(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || isLineBreak(c);
}

// Where the entry that begins with the quote at `open` ends when that quote is a quoting
// one, else -1. Stopping at the first same quote or line break keeps the whole split linear.
qsizetype quotedEntryEnd(const QString &text, qsizetype open)
{
    const qsizetype n = text.size();
    const QChar quote = text.at(open);
    qsizetype close = open + 1;
    while (close < n && text.at(close) != quote && !isLineBreak(text.at(close)))
        ++close;
    // A line break or the end of the text before a matching quote makes the opening quote an
    // ordinary character.
    if (close >= n || text.at(close) != quote)
        return -1;
    qsizetype end = close + 1;
    while (end < n && text.at(end) == QLatin1Char(' '))
        ++end;
    // Trace of 'a#b'#c: open 0, close stops at the quote at 4, end 5 is "#", so 5 is returned and
    // the entry keeps both quotes.
    return end == n || endsEntry(text.at(end)) ? end : -1;
}

bool isHtmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\f') ||
           c == QLatin1Char('\r');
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
        // quotedEntryEnd runs only on a quote; its -1 falls back to the plain scan that starts at
        // the same place.
        const qsizetype quotedEnd = i < n && isQuote(text.at(i)) ? quotedEntryEnd(text, i) : -1;
        if (quotedEnd >= 0) {
            i = quotedEnd;
        } else {
            while (i < n && !endsEntry(text.at(i)))
                ++i;
        }
        // Nothing between two separators, or only skipped whitespace, gives i == start and adds no
        // entry; blanks after a closing quote stay in the entry.
        if (i > start)
            entries << text.mid(start, i - start);
        // At the end of the text this moves i past n, which ends the loop.
        ++i; // the separator
    }
    return entries;
}

QString choiceAsSentByOption(const QString &entry)
{
    QString out;
    out.reserve(entry.size());
    // A blank is written only when text came before it and another character follows it, so runs
    // at either end vanish: " a \t b " gives "a b".
    bool blank = false;
    for (const QChar c : entry) {
        if (isHtmlSpace(c)) {
            blank = !out.isEmpty();
            continue;
        }
        if (blank)
            out += QLatin1Char(' ');
        blank = false;
        out += c;
    }
    return out;
}

bool selectSizeShowsDropDown(QStringView size)
{
    qsizetype i = 0;
    while (i < size.size() && isHtmlSpace(size.at(i)))
        ++i;
    bool negative = false;
    if (i < size.size() && (size.at(i) == QLatin1Char('-') || size.at(i) == QLatin1Char('+'))) {
        negative = size.at(i) == QLatin1Char('-');
        ++i;
    }
    // The browser gives up on a number too big for its unsigned 32 bits: no size, a drop-down.
    qint64 value = 0;
    bool digits = false;
    for (; i < size.size() && size.at(i) >= QLatin1Char('0') && size.at(i) <= QLatin1Char('9'); ++i) {
        digits = true;
        value = value * 10 + (size.at(i).unicode() - '0');
        if (value > qint64(std::numeric_limits<quint32>::max()))
            return true;
    }
    // "3px" reads 3 and gives a list box; "1", "", "x" and "-5" give a drop-down.
    if (!digits || negative)
        return true;
    return value < 2;
}
