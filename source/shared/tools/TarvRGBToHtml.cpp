/*
 * Converts between colour values and six hex digits. The free functions each run one conversion on
 * a fresh object, which starts as opaque black, so a rejected text yields 0xFF000000.
 */
#include "TarvRGBToHtml.h"

namespace {
int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}
} // namespace

void TTarvRGBToHTML::SetRGBColor(quint32 value)
{
    m_rgb = value;
    // Alpha is masked off and the text zero-padded: 0x80012AB3 gives "012AB3".
    m_html = QStringLiteral("%1").arg(value & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

void TTarvRGBToHTML::SetHTMLColor(const QString &text)
{
    // Any failed check returns early, leaving both members as they were.
    if (text.size() != 6)
        return;
    quint32 rgb = 0;
    for (const QChar c : text) {
        const int d = hexDigit(c);
        if (d < 0)
            return;
        // "12AB34" builds 0x12AB34, then gets an opaque alpha.
        rgb = (rgb << 4) | quint32(d);
    }
    m_rgb = 0xFF000000u | rgb;
    m_html = text;
}

QString RgbToHtml(quint32 color)
{
    TTarvRGBToHTML c;
    c.SetRGBColor(color);
    return c.HTMLColor();
}

quint32 HtmlToRgb(const QString &text)
{
    TTarvRGBToHTML c;
    c.SetHTMLColor(text);
    return c.RGBColor();
}
