#include "EditReach.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLineEdit>
#include <QString>

#include <algorithm>
#include <vector>

namespace EditReach {

namespace {

constexpr qreal kUsableWidth = kMaxLineWidth * 0.99;

// The edit shows these as a blank.
bool shownAsBlank(char16_t c)
{
    return (c < 0x20 && c != u'\t') || c == 0x2028 || c == 0x2029 || c == 0xfffc;
}

} // namespace

qsizetype shownLength(const QLineEdit *edit, const QString &text)
{
    const QFontMetricsF metrics(edit->font());
    // Four times the font's widest glyph still fits: most texts are decided here without
    // measuring. A glyph from a fallback font may be wider than the font's own.
    if (qreal(text.size()) * metrics.maxWidth() * 4 <= kUsableWidth)
        return text.size();

    // Each character measured once; a list repeats few of them.
    std::vector<qreal> advances(0x10000, -1);
    QHash<char32_t, qreal> pairs;
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
    // A tab goes on to the next stop; Qt puts them 80 pixels apart (at 96 dots an inch).
    const qreal tab = std::max(80.0 * std::max(1.0, edit->logicalDpiX() / 96.0), blank);
    qreal width = 0;
    const qsizetype size = text.size();
    const char16_t *units = reinterpret_cast<const char16_t *>(text.constData());
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        qreal advance = 0;
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1]);
        if (pair) {
            const char32_t code = QChar::surrogateToUcs4(c, units[i + 1]);
            auto it = pairs.find(code);
            if (it == pairs.end())
                it = pairs.insert(code, metrics.horizontalAdvance(QString(text.constData() + i, 2)));
            advance = *it;
        } else {
            qreal &known = advances[c];
            if (known < 0)
                known = c == u'\t' ? tab : shownAsBlank(c) ? blank : metrics.horizontalAdvance(QChar(c));
            advance = known;
        }
        width += advance;
        if (width > kUsableWidth)
            return i;
        if (pair)
            ++i;
    }
    return size;
}

} // namespace EditReach
