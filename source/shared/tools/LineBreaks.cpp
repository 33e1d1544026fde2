/*
 * Each function builds its result in one new string: the untouched stretch since the last match is
 * appended as a slice, then the replacement, so the text is copied once however many matches it
 * holds.
 */
#include "LineBreaks.h"

namespace LineBreaks {

QString replaced(QStringView text, QStringView with)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype run = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        out += text.sliced(run, i - run);
        out += with;
        // CR LF is one break: skipping its LF here keeps it from making a second replacement.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        run = i + 1;
    }
    out += text.sliced(run);
    return out;
}

QString replacedText(QStringView text, QStringView before, QStringView after)
{
    Q_ASSERT(!before.isEmpty());
    qsizetype at = text.indexOf(before);
    if (at < 0)
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype run = 0;
    for (; at >= 0; at = text.indexOf(before, run)) {
        out += text.sliced(run, at - run);
        out += after;
        run = at + before.size();
    }
    out += text.sliced(run);
    return out;
}

} // namespace LineBreaks
