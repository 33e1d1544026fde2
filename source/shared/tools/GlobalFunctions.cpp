/*
 * Small text helpers: counting a substring, turning a locale-formatted price into a number text
 * for scripts, and the character rules for field names. NameKeyDown applies those rules per
 * keystroke and IsValidFieldName to a whole name.
 */
#include "GlobalFunctions.h"

int CountPos(const QString &subStr, const QString &s)
{
    if (subStr.isEmpty() || s.isEmpty())
        return 0;
    // Non-overlapping: QString::count would count "aa" three times in "aaaa".
    int count = 0;
    // Each search resumes just past the previous match, so "aa" in "aaaa" is found at 0 and 2 and
    // counts 2.
    for (qsizetype at = s.indexOf(subStr); at >= 0; at = s.indexOf(subStr, at + subStr.size()))
        ++count;
    return count;
}

QString ConvertPriceToScriptString(const QString &price)
{
    QString s = price;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    s.remove(QLatin1Char('\''));
    qsizetype start = 0;
    qsizetype end = s.size();
    // Only characters with a code of 0x20 or below are trimmed, so "  1,50 " becomes "1.50".
    while (start < end && s.at(start).unicode() <= 0x20)
        ++start;
    while (end > start && s.at(end - 1).unicode() <= 0x20)
        --end;
    return s.mid(start, end - start);
}

static bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

static bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QChar NameKeyDown(const QString &textBefore, QChar typed)
{
    if (typed == QChar(8))
        return typed;
    if (isAsciiLetter(typed) || typed == QLatin1Char('_'))
        return typed;
    // A digit is refused as the first character, so a typed name cannot start with one, as
    // IsValidFieldName also requires.
    if (!textBefore.isEmpty() && isAsciiDigit(typed))
        return typed;
    return QChar(0);
}

bool IsValidFieldName(const QString &name)
{
    if (name.isEmpty() || !(isAsciiLetter(name.at(0)) || name.at(0) == QLatin1Char('_')))
        return false;
    for (const QChar c : name)
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != QLatin1Char('_'))
            return false;
    return true;
}
