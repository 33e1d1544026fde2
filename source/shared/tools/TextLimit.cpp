/*
 * Builds the too-long message and tests texts against line limits. Paragraph breaks split a text
 * into lines; one test looks for a run without a Unicode line-break opportunity longer than
 * kMaxWordWrapRun, the other compares plain line lengths.
 */
#include "TextLimit.h"

#include <QLocale>
#include <QTextBoundaryFinder>

namespace TextLimit {

QString tooLongMessage(const QString &element, qsizetype limit)
{
    // German digit grouping: 10000 is shown as "10.000".
    const QString shown = QLocale(QLocale::German).toString(limit);
    if (element.isEmpty())
        return QStringLiteral("Ein Text ist länger als %1 Zeichen.").arg(shown);
    return QStringLiteral("Element \"%1\": Der Text ist länger als %2 Zeichen.").arg(element, shown);
}

namespace {

bool isParagraphBreak(QChar c)
{
    // CR LF counts as two breaks with an empty line between them, which never exceeds a limit.
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

bool hasLongRunInLine(QStringView line)
{
    // Only a line that long can hold such a run; most lines are far shorter.
    if (line.size() <= kMaxWordWrapRun)
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line);
    qsizetype last = 0;
    // The gap between consecutive break opportunities is the longest piece wrapping cannot split.
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) {
        if (at - last > kMaxWordWrapRun)
            return true;
        last = at;
    }
    return line.size() - last > kMaxWordWrapRun;
}

} // namespace

bool hasLongUnbreakableRun(QStringView text)
{
    qsizetype start = 0;
    // i runs up to text.size() so the last line, without a trailing break, is checked too.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isParagraphBreak(text[i]))
            continue;
        if (hasLongRunInLine(text.sliced(start, i - start)))
            return true;
        start = i + 1;
    }
    return false;
}

bool hasLineLongerThan(QStringView text, qsizetype length)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isParagraphBreak(text[i]))
            continue;
        if (i - start > length)
            return true;
        start = i + 1;
    }
    // The text after the last break is measured here.
    return text.size() - start > length;
}

} // namespace TextLimit
