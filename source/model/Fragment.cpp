/*
 * Parses a fragment template once into pieces, each a literal text followed by at most one slot
 * index, and writes them by appending each literal and then its slot's value. The constructor
 * turns every line break of the literals into CR LF while splitting, so appendTo only
 * concatenates. TIntText writes digits from the end of a fixed buffer, and view() spans from
 * m_start to that end.
 */
#include "Fragment.h"

#include <QtGlobal>

namespace {

QString withCrLf(std::u16string_view literal)
{
    QString out;
    // Eight spare characters cover a few added CRs; more line breaks simply grow the string.
    out.reserve(qsizetype(literal.size()) + 8);
    for (char16_t c : literal) {
        if (c == u'\n')
            out += QLatin1String("\r\n");
        else
            out += QChar(c);
    }
    return out;
}

} // namespace

TFragment::TFragment(std::u16string_view text, const std::u16string_view *slotNames, size_t slotCount)
    : m_slotCount(int(slotCount))
{
    // Only one leading LF is dropped; a second one stays as an empty first line.
    if (!text.empty() && text.front() == u'\n')
        text.remove_prefix(1);
    constexpr std::u16string_view open = u"⟦";
    constexpr std::u16string_view close = u"⟧";
    while (!text.empty()) {
        const size_t start = text.find(open);
        if (start == std::u16string_view::npos) {
            m_pieces.push_back({withCrLf(text), -1});
            break;
        }
        // The close is searched from the open, so a ⟧ before the next ⟦ stays in the literal text.
        const size_t end = text.find(close, start);
        if (end == std::u16string_view::npos)
            qFatal("TFragment: unclosed slot");
        const std::u16string_view name = text.substr(start + open.size(), end - start - open.size());
        int slot = -1;
        // With duplicate slot names the last matching index wins.
        for (size_t n = 0; n < slotCount; ++n)
            if (slotNames[n] == name)
                slot = int(n);
        // The tab is appended to the literal and the piece gets no slot.
        if (slot < 0 && name == u"TAB") {
            m_pieces.push_back({withCrLf(text.substr(0, start)) + QLatin1Char('\t'), -1});
            text.remove_prefix(end + close.size());
            continue;
        }
        if (slot < 0)
            qFatal("TFragment: unknown slot %s", qPrintable(QString::fromUtf16(name.data(), qsizetype(name.size()))));
        // When text remains after the last slot it becomes a final piece with slot -1.
        m_pieces.push_back({withCrLf(text.substr(0, start)), slot});
        text.remove_prefix(end + close.size());
    }
}

void TFragment::appendTo(QString &out, const QStringView *v, size_t count) const
{
    // The values must match the slot names in number and order.
    Q_ASSERT(int(count) == m_slotCount);
    Q_UNUSED(count);
    for (const Piece &p : m_pieces) {
        out.append(p.literal);
        if (p.slot >= 0)
            out.append(v[p.slot]);
    }
}

QString TFragment::text(std::initializer_list<QStringView> values) const
{
    QString out;
    appendTo(out, values);
    return out;
}

TIntText::TIntText(qint64 value)
{
    constexpr int size = int(sizeof(m_digits) / sizeof(char16_t));
    m_start = size;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the lowest qint64 in range: its 19 digits and the sign
    // fit the 21 characters.
    quint64 rest = negative ? quint64(0) - quint64(value) : quint64(value);
    // do-while writes "0" for zero.
    do {
        m_digits[--m_start] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative)
        m_digits[--m_start] = u'-';
}
